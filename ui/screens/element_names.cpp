#include "ui/screens/element_names.h"

#include <QStringList>

#include "core/image/address.h"
#include "core/image/element.h"
#include "ui/controls/label_layout.h"

namespace {
// The hub's left and right as the racer sees them from the seat.
QString Side(int which, const QString& left_chinese, const QString& left, const QString& right_chinese,
             const QString& right)
{
    return which == 0 ? ShownText(left_chinese, left) : ShownText(right_chinese, right);
}
}  // namespace

QString ElementName(int index)
{
    switch (KindOf(index)) {
    case ElementKind::round_button:
        return ShownText(QStringLiteral("圆形按键 %1"), QStringLiteral("Round button %1"))
            .arg(index - kFirstButton + 1);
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
        return ShownText(QStringLiteral("附加灯 %1"), QStringLiteral("Extra LED %1"))
            .arg(index - kFirstExtraLed + 1);
    case ElementKind::rpm_strip:
    case ElementKind::none:
        break;
    }
    return {};
}

QString LedModeName(int led_mode)
{
    switch (led_mode) {
    case 0:
        return ShownText(QStringLiteral("照明"), QStringLiteral("Light"));
    case 1:
        return ShownText(QStringLiteral("绿色"), QStringLiteral("Green"));
    case 2:
        return ShownText(QStringLiteral("橙色"), QStringLiteral("Orange"));
    case 3:
        return ShownText(QStringLiteral("红色"), QStringLiteral("Red"));
    default:
        return {};
    }
}

QString InputName(KeyInput input)
{
    if (input.kind == KeyInput::Kind::button)
        return ElementName(kFirstButton + input.number);
    return Side(input.number / kRotaryPositions, QStringLiteral("左侧旋钮位置 %1"),
                QStringLiteral("Left rotary position %1"), QStringLiteral("右侧旋钮位置 %1"),
                QStringLiteral("Right rotary position %1"))
        .arg(input.number % kRotaryPositions + 1);
}

QString KeyName(int code)
{
    return ShownText(QStringLiteral("键位 %1"), QStringLiteral("Key %1")).arg(KeyNumber(code));
}

QString SendersText(const std::vector<KeyInput>& senders)
{
    if (senders.empty())
        return {};
    QStringList names;
    for (const KeyInput& input : senders) {
        QString name = InputName(input);
        // Names start a title; inside a sentence they read in lower case.
        name[0] = name[0].toLower();
        names << name;
    }
    return ShownText(QStringLiteral("同样发送此键：%1"), QStringLiteral("Also sent by: %1"))
        .arg(names.join(ShownText(QStringLiteral("、"), QStringLiteral(", "))));
}

namespace {
QString KeyOf(std::uint8_t code)
{
    return code < kKeypadKeys ? KeyName(code) : ShownText(QStringLiteral("无按键"), QStringLiteral("no key"));
}
}  // namespace

QString ElementTip(SVantor_Flash& image, int index)
{
    const ElementKind kind = KindOf(index);
    QString now;
    QString click;
    switch (kind) {
    case ElementKind::round_button:
    case ElementKind::small_button:
    case ElementKind::side_key: {
        QString key = KeyOf(*ButtonKey(image, index));
        key[0] = key[0].toLower();
        now = key;
        if (kind == ElementKind::round_button) {
            QStringList blinking;
            for (int mode = 1; mode < kLedModes; ++mode) {
                const std::uint8_t* effect = ButtonEffect(image, index, mode);
                if (effect && *effect != 0)
                    blinking << LedModeName(mode);
            }
            if (!blinking.isEmpty())
                now += ShownText(QStringLiteral("，%1 闪烁"), QStringLiteral(", %1 blinking"))
                           .arg(blinking.join(ShownText(QStringLiteral("、"), QStringLiteral(", "))));
        }
        click = kind == ElementKind::side_key
            ? ShownText(QStringLiteral("单击选择它的按键"), QStringLiteral("Click to choose its key"))
            : ShownText(QStringLiteral("单击选择它的按键和灯光颜色"),
                        QStringLiteral("Click to choose its key and light colours"));
        break;
    }
    case ElementKind::rotary_switch:
        now = ShownText(QStringLiteral("8 个位置，每个位置一个按键"),
                        QStringLiteral("a key for each of 8 positions"));
        click = ShownText(QStringLiteral("单击选择两个旋钮的按键"),
                          QStringLiteral("Click to choose the keys of both switches"));
        break;
    case ElementKind::extra_led:
        click = ShownText(QStringLiteral("单击选择它的颜色"), QStringLiteral("Click to choose its colour"));
        break;
    case ElementKind::rpm_strip:
    case ElementKind::none:
        return {};
    }
    const QString name = ElementName(index);
    const QString first =
        now.isEmpty() ? name : name + ShownText(QStringLiteral("："), QStringLiteral(": ")) + now;
    return first + QLatin1Char('\n') + click;
}
