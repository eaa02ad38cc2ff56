// Draws every picture the studio loads into the folder given as the only argument.
// The build runs it, so the pictures always match this source and none is committed.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/pictures/app_icon.h"
#include "tools/pictures/colour_wheel.h"
#include "tools/pictures/control_pictures.h"
#include "tools/pictures/hub_picture.h"
#include "tools/pictures/painting.h"
#include "tools/pictures/window_pictures.h"

namespace {

struct Picture {
    QString name;
    std::function<QImage()> draw;
};

std::vector<Picture> Pictures()
{
    using namespace pictures;
    std::vector<Picture> list{
        {"home.png", Home},
        {"disconnected.png", Connecting},
        {"message_box.png", MessageBox},
        {"min_normal.png", [] { return MinimiseButton(ButtonState::kNormal); }},
        {"min_enter.png", [] { return MinimiseButton(ButtonState::kEnter); }},
        {"min_pressed.png", [] { return MinimiseButton(ButtonState::kPressed); }},
        {"close_normal.png", [] { return CloseButton(ButtonState::kNormal); }},
        {"close_enter.png", [] { return CloseButton(ButtonState::kEnter); }},
        {"close_pressed.png", [] { return CloseButton(ButtonState::kPressed); }},
        {"warnning_icon.png", WarningIcon},
        {"alert.png", Alert},
        {"vantor.png", HubPicture},
        {"palette.png", ColourWheel},
        {"light_day.png", LightDay},
        {"add_icon.png", AddIcon},
        {"minus_icon.png", MinusIcon},
        {"trackbar_base_1.png", TrackBase},
        {"trackbar_base_2.png", TrackFill},
        {"unfold.png", Unfold},
        {"switch_on.png", [] { return Switch(true); }},
        {"switch_off.png", [] { return Switch(false); }},
        {"back_2.png", BackArrow},
        {"sparkle_base.png", SparkleBase},
        {"sparkle_on.png", [] { return SparkleKnob(true); }},
        {"sparkle_off.png", [] { return SparkleKnob(false); }},
        {"slot.png", Slot},
        {"encoder_icon.png", EncoderIcon},
        {"setting_icon.png", SettingIcon},
        {"settings_normal.png", [] { return SettingsButton(false); }},
        {"settings_enter.png", [] { return SettingsButton(true); }},
        {"vantor-studio.png", [] { return AppIcon(256); }},
    };
    // The four extra LEDs share one lens shape; each still has its own pair of files.
    for (int n = 1; n <= 4; ++n) {
        list.push_back({QStringLiteral("selected_%1.png").arg(n), [] { return LedOverlay(true); }});
        list.push_back({QStringLiteral("unselected_%1.png").arg(n), [] { return LedOverlay(false); }});
    }
    return list;
}

// The studio decodes its pictures at every start, most of them before its first paint.
// An opaque picture is stored without alpha and without compression: it then decodes
// straight into the format the screen draws, at a quarter of the time, and the largest
// (the window's backgrounds) are opaque. The others stay small, and so do the 2x
// pictures: four times the pixels stored that way would add some 20 MB to the package.
bool SavePicture(const QImage& picture, const QString& path)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return picture.save(path, "PNG");
        }
    }
    constexpr int kStored = 100;
    return argb.convertToFormat(QImage::Format_RGB32).save(path, "PNG", kStored);
}

// The window icon file and the desktop's icon theme carry the same drawings.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool WriteIcon(const QDir& folder)
{
    std::vector<QImage> sizes;
    for (int size : kIconSizes) {
        sizes.push_back(pictures::AppIcon(size));
    }
    QFile file(folder.filePath("VANTOR.ico"));
    return file.open(QIODevice::WriteOnly) && file.write(pictures::IconFile(sizes)) > 0 && file.flush();
}

// <theme>/<N>x<N>/apps/<name>.png for every size, the layout of a freedesktop icon theme.
bool WriteThemeIcons(const QDir& theme, const QString& name)
{
    for (int size : kIconSizes) {
        const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        if (!QDir().mkpath(folder) || !pictures::AppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <images folder> <icon theme folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // <name>@2x.png beside each picture, the name Qt gives pictures for screens that scale
    // by two.
    for (const int scale : {1, 2}) {
        pictures::SetScale(scale);
        for (const Picture& picture : Pictures()) {
            QString name = picture.name;
            if (scale > 1)
                name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
            const QString path = folder.filePath(name);
            const QImage drawn = picture.draw();
            if (!(scale == 1 ? SavePicture(drawn, path) : drawn.save(path, "PNG"))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    pictures::SetScale(1);
    if (!WriteIcon(folder)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath("VANTOR.ico")));
        return 1;
    }
    if (!WriteThemeIcons(QDir(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]))) {
        return 1;
    }
    return 0;
}
