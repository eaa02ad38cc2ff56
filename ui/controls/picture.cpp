/*
 * Finds picture files in one folder, checks them and decodes them for the screens. A file name
 * becomes a path through the folder and scale in force at that moment, and that path is also the
 * key under which a picture decoded ahead is kept. DecodeAhead starts the work on another thread,
 * and LoadPicture collects it or decodes on the spot. A file that cannot be read ends in Missing,
 * which never returns.
 */
#include "ui/controls/picture.h"

#include "ui/controls/key_colour.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>

#include <future>
#include <map>

namespace {
QString& FolderOverride()
{
    static QString folder;
    return folder;
}

MissingPictureHandler missing_handler = nullptr;
int picture_scale = 1;

[[noreturn]] void Missing(const QString& path)
{
    const MissingPicture missing(QDir::toNativeSeparators(path));
    // A handler may end the program itself; if it returns, the exception still leaves, so callers
    // never go on without a picture.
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

int PictureScale()
{
    return picture_scale;
}

void SetPictureScale(int scale)
{
    picture_scale = scale;
}

int ScreenPictureScale()
{
    // Any ratio above 1 takes the doubled pictures, so 1.25 gives 2; without an application object
    // the scale is 1.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
}

namespace {
// images/<file>, or its @2x version at scale 2.
QString ScaledPicturePath(const QString& file, int scale)
{
    QString name = file;
    if (scale > 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return QDir(PictureFolder()).filePath(name);
}
}  // namespace

// True means surely opaque, judged by the image format without decoding the pixels.
bool CheckPicture(const QString& file)
{
    const QString path = ScaledPicturePath(file, PictureScale());
    QImageReader reader(path);
    if (!reader.canRead())
        Missing(path);
    // Where the key colour is drawn transparent, any picture may turn out to have holes.
    return !KeyColourDrawnTransparent() &&
        QImage::toPixelFormat(reader.imageFormat()).alphaUsage() == QPixelFormat::IgnoresAlpha;
}

namespace {
// Pictures decoding ahead, by path; only the GUI thread reads and changes the list.
std::map<QString, std::future<QImage>>& DecodingAhead()
{
    static std::map<QString, std::future<QImage>> decoding;
    return decoding;
}

// The picture decoded ahead from `path`, or one decoded now.
QPixmap Decoded(const QString& path)
{
    const auto ahead = DecodingAhead().find(path);
    if (ahead == DecodingAhead().end())
        return QPixmap(path);
    // Waits if the decoding is still running. A future gives its result only once, so the entry is
    // erased and a later load decodes afresh.
    QImage image = ahead->second.get();
    DecodingAhead().erase(ahead);
    return QPixmap::fromImage(std::move(image));
}
}  // namespace

void DecodeAhead(const QString& file)
{
    const QString path = ScaledPicturePath(file, PictureScale());
    // The thread makes a QImage, since a QPixmap belongs to the GUI thread; a second request for a
    // waiting path starts nothing.
    if (!DecodingAhead().contains(path))
        DecodingAhead().emplace(path, std::async(std::launch::async, [path] { return QImage(path); }));
}

QPixmap LoadPicture(const QString& file)
{
    const int scale = PictureScale();
    const QString path = ScaledPicturePath(file, scale);
    QPixmap picture = Decoded(path);
    // A failed decoding ahead also arrives here as a null picture.
    if (picture.isNull())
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
    // One icon file may hold several sizes; each is added until a read fails or no image follows.
    // Only a file that yields none counts as missing.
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
