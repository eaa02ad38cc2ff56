#include "ui/screens/hub_read_texts.h"

#include "core/app/link_worker.h"
#include "ui/controls/label_layout.h"

#include <QCoreApplication>
#include <QStringList>

QString SettingName(HubSetting setting)
{
    const auto chinese = [setting] {
        switch (setting) {
        case HubSetting::haltech_switch:
            return "Haltech 开关";
        case HubSetting::keys:
            return "按键";
        case HubSetting::effects:
            return "闪烁效果";
        case HubSetting::leds:
            return "灯光颜色";
        case HubSetting::keypad_mode:
            return "键盘模式";
        case HubSetting::rpm_thresholds:
            return "转速阈值";
        case HubSetting::rpm_map:
            return "转速灯图";
        case HubSetting::owner:
            return "车主名称";
        case HubSetting::distributor:
            return "经销商名称";
        case HubSetting::brightness:
            return "亮度";
        case HubSetting::power_up_lock:
            return "上电锁定";
        case HubSetting::identity:
            return "设备识别码";
        }
        return "设置";
    };
    return ShownText(QString::fromUtf8(chinese()), QString::fromStdString(SettingText(setting)));
}

QString SettingNames(const std::vector<HubSetting>& settings)
{
    QStringList names;
    for (const HubSetting setting : settings)
        names << SettingName(setting);
    return names.join(QCoreApplication::translate("HubReadTexts", ", "));
}

QString ReadingText(HubSetting setting, std::uint64_t waited_ms)
{
    const QString name = SettingName(setting);
    if (waited_ms < kAnswerAwaitedMs)
        return QCoreApplication::translate("HubReadTexts", "Reading %1...").arg(name);
    return QCoreApplication::translate("HubReadTexts", "Reading %1: no answer yet (%2 s)")
        .arg(name)
        .arg(waited_ms / 1000);
}
