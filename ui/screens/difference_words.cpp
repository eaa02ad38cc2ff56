/*
 * Turns a list of changed elements into lines of text for reading. For each field, Prefix says
 * where the change is and ValueWords says what changed; DifferenceLines puts the two together and
 * lets neighbouring fields with the same start share a line. Changes that concern the whole hub
 * take their start from the field, as they have no element to name. Lines keep the order of the
 * input, so fields meant to share a line have to follow one another there.
 */
#include "ui/screens/difference_words.h"

#include "core/image/brightness.h"
#include "core/image/element.h"
#include "core/image/key_code.h"
#include "ui/screens/element_names.h"

#include <QCoreApplication>

namespace {

QString Translated(const char* text)
{
    // Serves names passed on as variables, which the collecting tool for translations cannot see;
    // the callers mark them with QT_TRANSLATE_NOOP.
    return QCoreApplication::translate("DifferenceWords", text);
}

QString ElementWords(const ElementDifference& element)
{
    switch (element.place) {
    case DifferencePlace::element:
        return ElementName(element.index);
    case DifferencePlace::rotary_position:
        // Positions, rows and thresholds count from 0 and are shown from 1, so position 0 reads as
        // 1. An index other than the left switch's reads as the right one.
        return (element.index == kLeftRotarySwitch
                    ? QCoreApplication::translate("DifferenceWords", "Left rotary position %1")
                    : QCoreApplication::translate("DifferenceWords", "Right rotary position %1"))
            .arg(element.position + 1);
    case DifferencePlace::rpm_row:
        return QCoreApplication::translate("DifferenceWords", "RPM row %1").arg(element.index + 1);
    case DifferencePlace::threshold:
        return QCoreApplication::translate("DifferenceWords", "Threshold %1").arg(element.index + 1);
    // Has no words here, because Prefix turns to HubFieldWords before it would ask for them.
    case DifferencePlace::hub:
        break;
    }
    return {};
}

// A hub-wide field stands for its element.
QString HubFieldWords(const FieldDifference& field)
{
    switch (field.field) {
    case DifferenceField::keypad_mode:
        return QCoreApplication::translate("DifferenceWords", "Keypad mode");
    case DifferenceField::brightness:
        // For this field, mode says which brightness is meant and not an LED mode; a value other
        // than rpm_leds reads as the buttons' brightness.
        return field.mode == static_cast<int>(Brightness::rpm_leds)
            ? QCoreApplication::translate("DifferenceWords", "RPM LED brightness")
            : QCoreApplication::translate("DifferenceWords", "Button LED brightness");
    case DifferenceField::power_up_lock:
        return QCoreApplication::translate("DifferenceWords", "Latched buttons at power-up");
    case DifferenceField::flash_level:
        return QCoreApplication::translate("DifferenceWords", "Shift warning flash");
    case DifferenceField::owner_name:
        return QCoreApplication::translate("DifferenceWords", "Owner name");
    default:
        return {};
    }
}

QString KeyWords(int code)
{
    // KeyName is asked only for a code that has a key position; other codes read as "no key".
    return KeyPositionOf(code) ? KeyName(code) : QCoreApplication::translate("DifferenceWords", "no key");
}

QString Change(const QString& before, const QString& after)
{
    // Both texts go in through one arg call, so a place marker inside the first would not be
    // filled by the second.
    return QCoreApplication::translate("DifferenceWords", "%1 -> %2").arg(before, after);
}

QString Named(const char* name, int before, int after)
{
    return QCoreApplication::translate("DifferenceWords", "%1 %2")
        .arg(Translated(name), Change(QString::number(before), QString::number(after)));
}

// The field's values as a line says them: "hue 120 -> 0"; empty for one that has none.
QString ValueWords(const FieldDifference& field)
{
    switch (field.field) {
    case DifferenceField::key:
        return Change(KeyWords(field.before), KeyWords(field.after));
    case DifferenceField::blink:
        return QCoreApplication::translate("DifferenceWords", "%1 %2")
            .arg(QCoreApplication::translate("DifferenceWords", "blink"),
                 Change(field.before != 0 ? QCoreApplication::translate("DifferenceWords", "on")
                                          : QCoreApplication::translate("DifferenceWords", "off"),
                        field.after != 0 ? QCoreApplication::translate("DifferenceWords", "on")
                                         : QCoreApplication::translate("DifferenceWords", "off")));
    case DifferenceField::hue:
        return Named(QT_TRANSLATE_NOOP("DifferenceWords", "hue"), field.before, field.after);
    case DifferenceField::saturation:
        return Named(QT_TRANSLATE_NOOP("DifferenceWords", "saturation"), field.before, field.after);
    case DifferenceField::value:
        return Named(QT_TRANSLATE_NOOP("DifferenceWords", "value"), field.before, field.after);
    case DifferenceField::rpm_colours:
        // The before and after values are left out; Prefix already says which LEDs of the row
        // changed.
        return QCoreApplication::translate("DifferenceWords", "colour");
    case DifferenceField::keypad_mode:
        // 0 reads as A and any other value as B. The letters are the same in every language, so
        // they are not translated.
        return Change(field.before == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                      field.after == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    case DifferenceField::power_up_lock:
        return Change(field.before == 0 ? QCoreApplication::translate("DifferenceWords", "keep")
                                        : QCoreApplication::translate("DifferenceWords", "reset"),
                      field.after == 0 ? QCoreApplication::translate("DifferenceWords", "keep")
                                       : QCoreApplication::translate("DifferenceWords", "reset"));
    case DifferenceField::threshold:
    case DifferenceField::brightness:
    case DifferenceField::flash_level:
        return Change(QString::number(field.before), QString::number(field.after));
    case DifferenceField::owner_name:
        // Leaves the result empty, which makes DifferenceLines show the start alone, without a
        // colon.
        break;
    }
    return {};
}

bool HasMode(const ElementDifference& element, const FieldDifference& field)
{
    // Only these four fields get a mode in their start; for a key or a threshold, field.mode is
    // not looked at.
    const bool led_field = field.field == DifferenceField::blink || field.field == DifferenceField::hue ||
        field.field == DifferenceField::saturation || field.field == DifferenceField::value;
    // An extra LED has one colour, so no mode is named for it.
    return led_field &&
        !(element.place == DifferencePlace::element && KindOf(element.index) == ElementKind::extra_led);
}

// What a line starts with: the element, and the LED mode or the LEDs of a row.
QString Prefix(const ElementDifference& element, const FieldDifference& field)
{
    // Has to come first, since ElementWords gives an empty text for the hub.
    if (element.place == DifferencePlace::hub)
        return HubFieldWords(field);
    QString prefix = ElementWords(element);
    if (HasMode(element, field))
        prefix = QCoreApplication::translate("DifferenceWords", "%1, %2").arg(prefix, LedModeName(field.mode));
    // first and last count from 0 and both belong to the run: 2 and 4 on the first row give "RPM
    // row 1, LEDs 3-5", while 2 and 2 give "RPM row 1, LED 3".
    if (field.field == DifferenceField::rpm_colours)
        prefix = field.first == field.last
            ? QCoreApplication::translate("DifferenceWords", "%1, LED %2").arg(prefix).arg(field.first + 1)
            : QCoreApplication::translate("DifferenceWords", "%1, LEDs %2-%3")
                  .arg(prefix)
                  .arg(field.first + 1)
                  .arg(field.last + 1);
    return prefix;
}

}  // namespace

QStringList DifferenceLines(const std::vector<ElementDifference>& differences)
{
    QStringList lines;
    for (const ElementDifference& element : differences) {
        // Empty again for each element, so a named element's first field opens a line of its own
        // even if the element before it had the same name.
        QString prefix;
        for (const FieldDifference& field : element.fields) {
            // Holds the mode too, so a change of mode within one element also begins a new line.
            const QString starts = Prefix(element, field);
            const QString values = ValueWords(field);
            // Fields of one element and mode share a line; the hub's each have their own.
            if (!lines.isEmpty() && starts == prefix && element.place != DifferencePlace::hub &&
                field.field != DifferenceField::rpm_colours) {
                // Appends to the last line: one ending in "hue 120 -> 0" that meets a saturation
                // change from 100 to 50 then ends in "hue 120 -> 0, saturation 100 -> 50".
                lines.back() = QCoreApplication::translate("DifferenceWords", "%1, %2").arg(lines.back(), values);
                continue;
            }
            // Remembered only when a line is opened, so the next field is compared with the start
            // of the line it would join.
            prefix = starts;
            lines << (values.isEmpty()
                          ? starts
                          : QCoreApplication::translate("DifferenceWords", "%1: %2").arg(starts, values));
        }
    }
    return lines;
}
