/*
 * Builds the texts shown for hub elements, LED modes, inputs, keys, tooltips and edit steps. The
 * helpers choose an English source text and the number it takes as a Words value, and
 * Words::Shown() translates it and fills the number in. The public functions call Shown(), lower
 * the first letter where a name lands inside a sentence, and join the parts with translated
 * separators. No text is cached, so a call answers in the translation installed at that moment.
 * The marking macro and the translate calls must use the same context, "ElementNames".
 */
#include "ui/screens/element_names.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

#include "core/image/address.h"
#include "core/image/brightness.h"
#include "core/image/element.h"

namespace {
// A name as the sources write it in English, translated where it is shown, with the
// number its %1 takes.
struct Words {
    const char* text = nullptr;
    // Set only for a text with a %1: Shown() skips arg() without it, because arg() warns when it
    // finds no marker to fill.
    std::optional<int> number = std::nullopt;
    QString Shown() const
    {
        if (!text)
            return {};
        const QString shown = QCoreApplication::translate("ElementNames", text);
        return number ? shown.arg(*number) : shown;
    }
};

// The hub's left and right as the racer sees them from the seat.
const char* Side(int which, const char* left, const char* right)
{
    // Any value but 0 counts as right. The callers mark both texts for translation themselves,
    // since the extraction tool reads literals and not variables.
    return which == 0 ? left : right;
}

// Indexed by LED mode. The size comes from kLedModes, so a mode added there without a name here
// would hold a null pointer and show as an empty text.
const char* const kLedModeNames[kLedModes] = {
    QT_TRANSLATE_NOOP("ElementNames", "Light"),
    QT_TRANSLATE_NOOP("ElementNames", "Green"),
    QT_TRANSLATE_NOOP("ElementNames", "Orange"),
    QT_TRANSLATE_NOOP("ElementNames", "Red"),
};

// KindOf() decides which first index is subtracted. Numbered kinds count from 1, so index
// kFirstButton + 2 reads "Round button 3"; paired kinds take offset 0 as the left one. The RPM
// strip and an index that is no element give an empty Words, shown as an empty string.
Words ElementWords(int index)
{
    switch (KindOf(index)) {
    case ElementKind::round_button:
        return {QT_TRANSLATE_NOOP("ElementNames", "Round button %1"), index - kFirstButton + 1};
    case ElementKind::small_button:
        return {.text = Side(index - kFirstSmallButton, QT_TRANSLATE_NOOP("ElementNames", "Small button left"),
                             QT_TRANSLATE_NOOP("ElementNames", "Small button right"))};
    case ElementKind::side_key:
        return {.text = Side(index - kFirstSideKey, QT_TRANSLATE_NOOP("ElementNames", "Side key left"),
                             QT_TRANSLATE_NOOP("ElementNames", "Side key right"))};
    case ElementKind::rotary_switch:
        return {.text = Side(index - kLeftRotarySwitch, QT_TRANSLATE_NOOP("ElementNames", "Rotary switch left"),
                             QT_TRANSLATE_NOOP("ElementNames", "Rotary switch right"))};
    case ElementKind::extra_led:
        return {QT_TRANSLATE_NOOP("ElementNames", "Extra LED %1"), index - kFirstExtraLed + 1};
    case ElementKind::rpm_strip:
    case ElementKind::none:
        break;
    }
    return {};
}

Words LedModeWords(int led_mode)
{
    if (led_mode < 0 || led_mode >= kLedModes)
        return {};
    return {.text = kLedModeNames[led_mode]};
}

// Position `position` (1-based) of switch `which` (0 left, 1 right).
Words RotaryPositionWords(int which, int position)
{
    return {Side(which, QT_TRANSLATE_NOOP("ElementNames", "Left rotary position %1"),
                 QT_TRANSLATE_NOOP("ElementNames", "Right rotary position %1")),
            position};
}

Words InputWords(KeyInput input)
{
    // A button's number is its offset from kFirstButton, so it is named as its element.
    if (input.kind == KeyInput::Kind::button)
        return ElementWords(kFirstButton + input.number);
    // Positions are numbered on through both switches. With 8 to a switch, number 10 gives 10 / 8
    // = 1, the right switch, and 10 % 8 + 1 = 3: "Right rotary position 3".
    return RotaryPositionWords(input.number / kRotaryPositions, input.number % kRotaryPositions + 1);
}

Words KeyWords(int code)
{
    return {QT_TRANSLATE_NOOP("ElementNames", "Key %1"), KeyNumber(code)};
}

// The key an entry holding `code` sends, or none.
Words AssignedKeyWords(int code)
{
    // Codes count from 0: with 15 keys, code 14 is the last key, while 15 or a negative code reads
    // "no key". KeyWords() does not check this range itself.
    if (code >= 0 && code < kKeypadKeys)
        return KeyWords(code);
    return {.text = QT_TRANSLATE_NOOP("ElementNames", "no key")};
}

// Names start a title; inside a sentence they read in lower case.
QString InSentence(QString name)
{
    // Only the first letter changes, so "Extra LED 2" becomes "extra LED 2". An empty string has
    // no character 0 to change, hence the test.
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}
}  // namespace

QString ElementName(int index)
{
    return ElementWords(index).Shown();
}

QString LedModeName(int led_mode)
{
    return LedModeWords(led_mode).Shown();
}

QString InputName(KeyInput input)
{
    return InputWords(input).Shown();
}

QString KeyName(int code)
{
    return KeyWords(code).Shown();
}

QString KeyOrNone(int code)
{
    return InSentence(AssignedKeyWords(code).Shown());
}

QString SendersText(const std::vector<KeyInput>& senders)
{
    if (senders.empty())
        return {};
    QStringList names;
    for (const KeyInput& input : senders)
        names << InSentence(InputName(input));
    return QCoreApplication::translate("ElementNames", "Also sent by: %1")
        .arg(names.join(QCoreApplication::translate("ElementNames", ", ")));
}

// Collects the current state in `now` and the action in `click`, then puts them on two lines. The
// RPM strip and an index that is no element get no tooltip.
QString ElementTip(SVantor_Flash& image, int index)
{
    const ElementKind kind = KindOf(index);
    QString now;
    QString click;
    switch (kind) {
    case ElementKind::round_button:
    case ElementKind::small_button:
    case ElementKind::side_key: {
        now = InSentence(AssignedKeyWords(*ButtonKey(image, index)).Shown());
        if (kind == ElementKind::round_button) {
            QStringList blinking;
            // Starts at 1, so the light colour, mode 0, is not looked up. A null entry or a zero
            // effect adds nothing; with effects on modes 1 and 3 the state ends in ", Green, Red
            // blinking".
            for (int mode = 1; mode < kLedModes; ++mode) {
                const std::uint8_t* effect = ButtonEffect(image, index, mode);
                if (effect && *effect != 0)
                    blinking << LedModeName(mode);
            }
            if (!blinking.isEmpty())
                now += QCoreApplication::translate("ElementNames", ", %1 blinking")
                           .arg(blinking.join(QCoreApplication::translate("ElementNames", ", ")));
        }
        click = kind == ElementKind::side_key
            ? QCoreApplication::translate("ElementNames", "Click to choose its key")
            : QCoreApplication::translate("ElementNames", "Click to choose its key and light colours");
        break;
    }
    case ElementKind::rotary_switch:
        now = QCoreApplication::translate("ElementNames", "a key for each of 8 positions");
        click = QCoreApplication::translate("ElementNames", "Click to choose the keys of both switches");
        break;
    case ElementKind::extra_led:
        click = QCoreApplication::translate("ElementNames", "Click to choose its colour");
        break;
    case ElementKind::rpm_strip:
    case ElementKind::none:
        return {};
    }
    const QString name = ElementName(index);
    // An extra LED leaves `now` empty, so its first line is the name without a colon.
    const QString first = now.isEmpty() ? name : name + QCoreApplication::translate("ElementNames", ": ") + now;
    return first + QLatin1Char('\n') + click;
}

namespace {
// The element a step names, in the history's words: a round button by its number alone,
// a rotary switch as the one selected with the position the key write numbers (0..15
// over both switches, as the rotary panel shows them together).
QString StepElement(const StepSubject& subject, int mode)
{
    // `mode` is used for a rotary switch alone, where it holds the position. StepName() passes 0
    // where the step's own mode is an LED mode.
    switch (KindOf(subject.index)) {
    case ElementKind::round_button:
        return QCoreApplication::translate("ElementNames", "button %1").arg(subject.index - kFirstButton + 1);
    case ElementKind::rotary_switch:
        return InSentence(RotaryPositionWords(subject.index == kLeftRotarySwitch ? 0 : 1, mode + 1).Shown());
    case ElementKind::small_button:
    case ElementKind::side_key:
    case ElementKind::extra_led:
        return InSentence(ElementName(subject.index));
    case ElementKind::rpm_strip:
    case ElementKind::none:
        break;
    }
    return QCoreApplication::translate("ElementNames", "element %1").arg(subject.index);
}

// A mode out of range reads as the light colour, as the LED write sends it.
QString StepMode(int mode)
{
    return LedModeName(mode >= 0 && mode < kLedModes ? mode : 0);
}
}  // namespace

QString StepName(const EditStep& step)
{
    const std::optional<StepSubject> subject = SubjectOf(step);
    if (!subject)
        return {};
    // The meaning of subject->mode follows the kind: the position for a rotary switch's key, the
    // LED mode for a colour or an effect, the choice of brightness for a brightness edit.
    switch (subject->kind) {
    case EditKind::key:
        return QCoreApplication::translate("ElementNames", "%1, %2")
            .arg(StepElement(*subject, subject->mode), InSentence(AssignedKeyWords(subject->key).Shown()));
    case EditKind::led_colour:
        // The mode is left out for an extra LED: "extra LED 2, colour", against "button 3, Green
        // colour" for a round button.
        if (KindOf(subject->index) == ElementKind::extra_led)
            return QCoreApplication::translate("ElementNames", "%1, colour").arg(StepElement(*subject, 0));
        return QCoreApplication::translate("ElementNames", "%1, %2 colour")
            .arg(StepElement(*subject, 0), StepMode(subject->mode));
    case EditKind::effect:
        return QCoreApplication::translate("ElementNames", "%1, %2 blinking")
            .arg(StepElement(*subject, 0), StepMode(subject->mode));
    case EditKind::keypad_mode:
        return QCoreApplication::translate("ElementNames", "Haltech keypad mode");
    case EditKind::brightness:
        return subject->mode == static_cast<int>(Brightness::rpm_leds)
            ? QCoreApplication::translate("ElementNames", "RPM LED brightness")
            : QCoreApplication::translate("ElementNames", "Button LED brightness");
    case EditKind::power_up_lock:
        return QCoreApplication::translate("ElementNames", "power-up lock");
    case EditKind::owner_name:
        return QCoreApplication::translate("ElementNames", "owner name");
    case EditKind::rpm_map:
        return QCoreApplication::translate("ElementNames", "RPM light map");
    case EditKind::rpm_thresholds:
        return QCoreApplication::translate("ElementNames", "RPM thresholds");
    case EditKind::flash_level:
        return QCoreApplication::translate("ElementNames", "shift warning");
    case EditKind::setup:
        return QCoreApplication::translate("ElementNames", "setup load");
    }
    // The switch has no default, so a compiler can warn when a new EditKind has no text here.
    return {};
}
