#include "ui/controls/picture.h"

#include "ui/window/transparent.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>

namespace {
QString& FolderOverride()
{
    static QString folder;
    return folder;
}

MissingPictureHandler missing_handler = nullptr;

[[noreturn]] void Missing(const QString& path)
{
    const MissingPicture missing(QDir::toNativeSeparators(path));
    if (missing_handler)
        missing_handler(missing);
    throw missing;
}
}  // namespace

MissingPicture::MissingPicture(const QString& path)
    : std::runtime_error(("missing or unreadable picture file: " + path).toStdString()),
      path_(path)
{}

QString PictureFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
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
        Missing(path);
    if (KeyColourDrawnTransparent())
        return QPixmap::fromImage(KeyColourCleared(picture.toImage()));
    return picture;
}

QIcon LoadIcon(const QString& file)
{
    const QString path = QDir(PictureFolder()).filePath(file);
    QIcon icon;
    QImageReader reader(path);
    do {
        const QImage size = reader.read();
        if (size.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(size));
    } while (reader.jumpToNextImage());
    if (icon.isNull())
        Missing(path);
    return icon;
}

void SetMissingPictureHandler(MissingPictureHandler handler)
{
    missing_handler = handler;
}
