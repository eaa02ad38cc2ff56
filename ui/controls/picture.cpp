#include "ui/controls/picture.h"

#include "ui/window/transparent.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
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

void CheckPicture(const QString& file)
{
    const QString path = QDir(PictureFolder()).filePath(file);
    if (!QImageReader(path).canRead())
        Missing(path);
}

QPixmap LoadPicture(const QString& file)
{
    // A screen that scales by more than one shows the picture drawn at twice the size,
    // which a label draws at its own size in layout pixels all the same.
    const int scale = qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
    QString name = file;
    if (scale > 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    const QString path = QDir(PictureFolder()).filePath(name);
    QPixmap picture;
    if (!picture.load(path))
        Missing(path);
    picture.setDevicePixelRatio(scale);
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
