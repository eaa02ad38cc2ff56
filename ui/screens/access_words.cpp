/*
 * Puts a light's colour, a monitor key's state and the names of controls into translated words.
 * The functions keep no state between calls, so they can be used in any order. Whole sentences are
 * translated as patterns with numbered places, which lets a translation reorder the parts; the hue
 * names come from a table and are translated only when looked up.
 */
#include "ui/screens/access_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/image/flash.h"
#include "ui/screens/element_names.h"

namespace {
QString Translated(const char* text)
{
    // For texts chosen at run time. The tool that collects texts for translation cannot follow a
    // variable, so each one has to be marked with QT_TRANSLATE_NOOP where it is written.
    return QCoreApplication::translate("AccessWords", text);
}

// A hue's name: the first row whose last hue it does not pass.
struct HueName {
    int last_hue;
    const char* name;
};
// The rows must stay in rising order, as the search stops at the first that fits. Red stands at
// both ends because it spans the start of the circle: 10 stops at the first row, 350 at the last.
// The last row ends at 359, the highest hue left after the modulo.
const HueName kHueNames[] = {
    {14, QT_TRANSLATE_NOOP("AccessWords", "red")},     {44, QT_TRANSLATE_NOOP("AccessWords", "orange")},
    {69, QT_TRANSLATE_NOOP("AccessWords", "yellow")},  {159, QT_TRANSLATE_NOOP("AccessWords", "green")},
    {199, QT_TRANSLATE_NOOP("AccessWords", "cyan")},   {259, QT_TRANSLATE_NOOP("AccessWords", "blue")},
    {289, QT_TRANSLATE_NOOP("AccessWords", "purple")}, {334, QT_TRANSLATE_NOOP("AccessWords", "pink")},
    {359, QT_TRANSLATE_NOOP("AccessWords", "red")},
};

// Below this saturation the eye sees white.
constexpr int kWhiteBelow = 10;
constexpr int kFull = 100;
}  // namespace

QString ColourWords(const SLedData& colour)
{
    // Tested before the saturation, so a light with neither reads as off and not as white.
    if (colour.val == 0)
        return QCoreApplication::translate("AccessWords", "off");
    QString words;
    // A saturation of 9 is still white; 10 already gets a hue name and its figures.
    if (colour.sat < kWhiteBelow) {
        words = QCoreApplication::translate("AccessWords", "white");
    } else {
        // A stored 360 becomes 0, the same point of the circle, so the number spoken stays below
        // 360.
        const int hue = colour.hue % 360;
        const char* name = kHueNames[0].name;
        for (const HueName& row : kHueNames) {
            name = row.name;
            if (hue <= row.last_hue)
                break;
        }
        const QString saturation = colour.sat >= kFull
            ? QCoreApplication::translate("AccessWords", "full saturation")
            : QCoreApplication::translate("AccessWords", "saturation %1 %").arg(colour.sat);
        words = QCoreApplication::translate("AccessWords", "%1, hue %2 degrees, %3")
                    .arg(Translated(name))
                    .arg(hue)
                    .arg(saturation);
    }
    // Added to white and coloured lights alike. Hue 120, saturation 50 and brightness 40 give
    // "green, hue 120 degrees, saturation 50 %, brightness 40 %". The per cent sign at the end of
    // the first part meets a comma, not a digit, so the second arg does not take it for a place to
    // fill.
    if (colour.val < kFull)
        words = QCoreApplication::translate("AccessWords", "%1, brightness %2 %").arg(words).arg(colour.val);
    return words;
}

QString MonitorKeyWords(int code, bool pressed, bool green, bool orange, bool red)
{
    QStringList words{KeyName(code),
                      pressed ? QCoreApplication::translate("AccessWords", "pressed")
                              : QCoreApplication::translate("AccessWords", "released")};
    // Lit lamps follow in this fixed order, and a dark lamp adds nothing, so the shortest answer
    // is the key and its state.
    if (green)
        words << QCoreApplication::translate("AccessWords", "green lamp on");
    if (orange)
        words << QCoreApplication::translate("AccessWords", "orange lamp on");
    if (red)
        words << QCoreApplication::translate("AccessWords", "red lamp on");
    return words.join(QCoreApplication::translate("AccessWords", ", "));
}

QString NameOf(ControlName control)
{
    // Without a default label, a compiler can warn when a new enumerator has no name here.
    switch (control) {
    case ControlName::minimise:
        return QCoreApplication::translate("AccessWords", "Minimise");
    case ControlName::close:
        return QCoreApplication::translate("AccessWords", "Close");
    case ControlName::undo:
        return QCoreApplication::translate("AccessWords", "Undo");
    case ControlName::redo:
        return QCoreApplication::translate("AccessWords", "Redo");
    case ControlName::rpm_strip:
        return QCoreApplication::translate("AccessWords", "RPM shift lights");
    case ControlName::keypad_mode:
        return QCoreApplication::translate("AccessWords", "Haltech keypad mode");
    case ControlName::live_monitor:
        return QCoreApplication::translate("AccessWords", "Haltech channels");
    case ControlName::owner_name:
        return QCoreApplication::translate("AccessWords", "Owner name");
    case ControlName::power_up_lock:
        return QCoreApplication::translate("AccessWords", "Power-up lock");
    case ControlName::rpm_brightness:
        return QCoreApplication::translate("AccessWords", "RPM LED brightness");
    case ControlName::button_brightness:
        return QCoreApplication::translate("AccessWords", "Button LED brightness");
    case ControlName::back:
        return QCoreApplication::translate("AccessWords", "Back");
    case ControlName::light_switch:
        return QCoreApplication::translate("AccessWords", "Light on");
    case ControlName::colour_wheel:
        return QCoreApplication::translate("AccessWords", "Colour wheel");
    case ControlName::palette_slot:
        // Returned with its place marker still in it; the caller has to put the number in before
        // the text is used.
        return QCoreApplication::translate("AccessWords", "Palette slot %1");
    case ControlName::empty_slot:
        return QCoreApplication::translate("AccessWords", "empty");
    case ControlName::rpm_map:
        return QCoreApplication::translate("AccessWords", "RPM light map");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}
