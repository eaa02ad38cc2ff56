#include "ui/screens/element_names.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/image/address.h"
#include "core/image/brightness.h"
#include "core/image/element.h"
#include "ui/controls/label_layout.h"

namespace {
// A name in both languages, for ShownText to pick from.
struct Words {
    QString chinese;
    QString english;
    QString Shown() const { return ShownText(chinese, english); }
};

// The hub's left and right as the racer sees them from the seat.
Words Side(int which, const QString& left_chinese, const QString& left, const QString& right_chinese,
           const QString& right)
{
    return which == 0 ? Words{left_chinese, left} : Words{right_chinese, right};
}

Words Numbered(const Words& words, int number)
{
    return {words.chinese.arg(number), words.english.arg(number)};
}

Words ElementWords(int index)
{
    switch (KindOf(index)) {
    case ElementKind::round_button:
        return Numbered({QStringLiteral("圆形按键 %1"), QStringLiteral("Round button %1")},
                        index - kFirstButton + 1);
    case ElementKind::small_button:
        return Side(index - kFirstSmallButton, QStringLiteral("左侧小按键"), QStringLiteral("Small button left"),
                    QStringLiteral("右侧小按键"), QStringLiteral("Small button right"));
    case ElementKind::side_key:
        return Side(index - kFirstSideKey, QStringLiteral("左侧侧键"), QStringLiteral("Side key left"),
                    QStringLiteral("右侧侧键"), QStringLiteral("Side key right"));
    case ElementKind::rotary_switch:
        return Side(index - kLeftRotarySwitch, QStringLiteral("左侧旋钮"), QStringLiteral("Rotary switch left"),
                    QStringLiteral("右侧旋钮"), QStringLiteral("Rotary switch right"));
    case ElementKind::extra_led:
        return Numbered({QStringLiteral("附加灯 %1"), QStringLiteral("Extra LED %1")}, index - kFirstExtraLed + 1);
    case ElementKind::rpm_strip:
    case ElementKind::none:
        break;
    }
    return {};
}

Words LedModeWords(int led_mode)
{
    switch (led_mode) {
    case 0:
        return {QStringLiteral("照明"), QStringLiteral("Light")};
    case 1:
        return {QStringLiteral("绿色"), QStringLiteral("Green")};
    case 2:
        return {QStringLiteral("橙色"), QStringLiteral("Orange")};
    case 3:
        return {QStringLiteral("红色"), QStringLiteral("Red")};
    default:
        return {};
    }
}

Words InputWords(KeyInput input)
{
    if (input.kind == KeyInput::Kind::button)
        return ElementWords(kFirstButton + input.number);
    return Numbered(Side(input.number / kRotaryPositions, QStringLiteral("左侧旋钮位置 %1"),
                         QStringLiteral("Left rotary position %1"), QStringLiteral("右侧旋钮位置 %1"),
                         QStringLiteral("Right rotary position %1")),
                    input.number % kRotaryPositions + 1);
}

Words KeyWords(int code)
{
    return Numbered({QStringLiteral("键位 %1"), QStringLiteral("Key %1")}, KeyNumber(code));
}

// The key an entry holding `code` sends, or none.
Words AssignedKeyWords(int code)
{
    if (code >= 0 && code < kKeypadKeys)
        return KeyWords(code);
    return {QStringLiteral("无按键"), QStringLiteral("no key")};
}

// Names start a title; inside a sentence they read in lower case.
QString InSentence(QString name)
{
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
    const QString first = now.isEmpty() ? name : name + QCoreApplication::translate("ElementNames", ": ") + now;
    return first + QLatin1Char('\n') + click;
}

namespace {
// The element a step names, in the history's words: a round button by its number alone,
// a rotary switch as the one selected with the position the key write numbers (0..15
// over both switches, as the rotary panel shows them together).
QString StepElement(const StepSubject& subject, int mode)
{
    switch (KindOf(subject.index)) {
    case ElementKind::round_button:
        return QStringLiteral("button %1").arg(subject.index - kFirstButton + 1);
    case ElementKind::rotary_switch:
        return QStringLiteral("%1 rotary position %2")
            .arg(subject.index == kLeftRotarySwitch ? QStringLiteral("left") : QStringLiteral("right"))
            .arg(mode + 1);
    case ElementKind::small_button:
    case ElementKind::side_key:
    case ElementKind::extra_led:
        return InSentence(ElementWords(subject.index).english);
    case ElementKind::rpm_strip:
    case ElementKind::none:
        break;
    }
    return QStringLiteral("element %1").arg(subject.index);
}

// A mode out of range reads as the light colour, as the LED write sends it.
QString StepMode(int mode)
{
    return LedModeWords(mode >= 0 && mode < kLedModes ? mode : 0).english;
}
}  // namespace

QString StepName(const EditStep& step)
{
    const std::optional<StepSubject> subject = SubjectOf(step);
    if (!subject)
        return {};
    switch (subject->kind) {
    case EditKind::key: {
        return StepElement(*subject, subject->mode) + QStringLiteral(", ") +
            InSentence(AssignedKeyWords(subject->key).english);
    }
    case EditKind::led_colour:
        if (KindOf(subject->index) == ElementKind::extra_led)
            return StepElement(*subject, 0) + QStringLiteral(", colour");
        return StepElement(*subject, 0) + QStringLiteral(", %1 colour").arg(StepMode(subject->mode));
    case EditKind::effect:
        return StepElement(*subject, 0) + QStringLiteral(", %1 blinking").arg(StepMode(subject->mode));
    case EditKind::keypad_mode:
        return QStringLiteral("Haltech keypad mode");
    case EditKind::brightness:
        return subject->mode == static_cast<int>(Brightness::rpm_leds) ? QStringLiteral("RPM LED brightness")
                                                                       : QStringLiteral("Button LED brightness");
    case EditKind::power_up_lock:
        return QStringLiteral("power-up lock");
    case EditKind::rpm_map:
        return QStringLiteral("RPM light map");
    case EditKind::rpm_thresholds:
        return QStringLiteral("RPM thresholds");
    case EditKind::flash_level:
        return QStringLiteral("shift warning");
    case EditKind::setup:
        return QStringLiteral("setup load");
    }
    return {};
}
