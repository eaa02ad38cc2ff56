#include "ui/screens/element_names.h"

#include <QStringList>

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
        return Side(index - kFirstButton - 6, QStringLiteral("左侧小按键"), QStringLiteral("Small button left"),
                    QStringLiteral("右侧小按键"), QStringLiteral("Small button right"));
    case ElementKind::side_key:
        return Side(index - kFirstButton - 8, QStringLiteral("左侧侧键"), QStringLiteral("Side key left"),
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
    return Side(input.number / 8, QStringLiteral("左侧旋钮位置 %1"), QStringLiteral("Left rotary position %1"),
                QStringLiteral("右侧旋钮位置 %1"), QStringLiteral("Right rotary position %1"))
        .arg(input.number % 8 + 1);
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
