/*
 * Resolves picture names against one folder, the override when set and images/ beside the
 * executable otherwise, and turns a failed load into an exception.
 */
#include "controls/picture.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& FolderOverride()
{
    static QString folder;
    return folder;
}
}  // namespace

MissingPicture::MissingPicture(const QString& path)
    : std::runtime_error(("missing or unreadable picture file: " + path).toStdString())
    , path_(path)
{
}

QString PictureFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    // applicationDirPath needs a QCoreApplication to exist, so without an override this must not
    // run before one is constructed.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("images"));
}

void SetPictureFolder(const QString& folder)
{
    FolderOverride() = folder;
}

void ResetPictureFolder()
{
    FolderOverride().clear();
}

QPixmap LoadPicture(const QString& file)
{
    const QString path = QDir(PictureFolder()).filePath(file);
    QPixmap picture;
    if (!picture.load(path))
        throw MissingPicture(QDir::toNativeSeparators(path));
    return picture;
}
