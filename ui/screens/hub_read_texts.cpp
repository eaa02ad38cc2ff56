/*
 * Turns the settings read from the hub, the progress of a read and the outcome of a transfer into
 * translated text. Two tables hold the English names, indexed directly by the numeric value of
 * HubSetting and LinkItem, so their order has to follow those enums. LinkResultText() gets its
 * subject from AboutName() and sets it into a sentence chosen by the kind of result. The names
 * start in lower case because they mostly land inside such sentences.
 */
#include "ui/screens/hub_read_texts.h"

#include "core/app/link_worker.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstddef>
#include <iterator>

namespace {
// In the order of HubSetting.
constexpr const char* kSettingNames[] = {
    QT_TRANSLATE_NOOP("HubReadTexts", "the Haltech switch"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the keys"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the blink effects"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the LED colours"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the keypad mode"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the RPM thresholds"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the RPM map"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the owner name"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the distributor name"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the brightnesses"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the power-up lock"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the identification"),
};
// Stops the build when a name is missing or left over, provided identity stays the last
// enumerator. It counts only: two names in the wrong order would pass and label each other's
// setting.
static_assert(std::size(kSettingNames) == static_cast<std::size_t>(HubSetting::identity) + 1);

// In the order of LinkItem; a counted item's number and count fill %1 and %2.
constexpr const char* kItemNames[] = {
    QT_TRANSLATE_NOOP("HubReadTexts", "the hub"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the function colours and brightness request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the second function colours request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the function tables request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the brightness"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the car request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the car"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the name request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the name"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the CAN request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the CAN setting"),
    QT_TRANSLATE_NOOP("HubReadTexts", "RPM map request %1 of %2"),
    QT_TRANSLATE_NOOP("HubReadTexts", "RPM map chunk %1 of %2"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the RPM thresholds request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the RPM thresholds"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the owner name request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the owner name"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the distributor request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the distributor"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the power-up lock request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the power-up lock"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the keys request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the key"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the LED colours request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "LED colours reply %1 of %2"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the LED colour"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the blink effects request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the blink effect"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the keypad mode request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the keypad mode"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the Haltech switch request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the Haltech switch"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the identification request"),
    QT_TRANSLATE_NOOP("HubReadTexts", "Haltech reset write %1 of %2"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the rest of the setup"),
    QT_TRANSLATE_NOOP("HubReadTexts", "the set-up after the update"),
};
// The same count check for the items, with set_up_after_update as the last enumerator; the order
// still has to be kept by hand.
static_assert(std::size(kItemNames) == static_cast<std::size_t>(LinkItem::set_up_after_update) + 1);

QString AboutName(const LinkAbout& about)
{
    const QString name =
        QCoreApplication::translate("HubReadTexts", kItemNames[static_cast<std::size_t>(about.item)]);
    // A count of 0 marks an item that is not one of a series, whose name has no markers to fill.
    // Otherwise number 2 with count 5 turns "RPM map chunk %1 of %2" into "RPM map chunk 2 of 5".
    return about.count == 0 ? name : name.arg(about.number).arg(about.count);
}
}  // namespace

QString SettingName(HubSetting setting)
{
    // The value is used as an index without a range check, so it must be one of the enumerators.
    return QCoreApplication::translate("HubReadTexts", kSettingNames[static_cast<std::size_t>(setting)]);
}

QString SettingNames(const std::vector<HubSetting>& settings)
{
    QStringList names;
    for (const HubSetting setting : settings)
        names << SettingName(setting);
    // The separator is translated as well, since not every language lists with a comma and a
    // space.
    return names.join(QCoreApplication::translate("HubReadTexts", ", "));
}

QString ReadingText(HubSetting setting, std::uint64_t waited_ms)
{
    const QString name = SettingName(setting);
    // A wait of exactly kAnswerAwaitedMs already counts as late and gets the text with the
    // seconds.
    if (waited_ms < kAnswerAwaitedMs)
        return QCoreApplication::translate("HubReadTexts", "Reading %1...").arg(name);
    // Whole seconds, rounded down: a late wait of 3900 ms gives 3900 / 1000 = 3 and reads "(3 s)".
    // The figure therefore changes once a second, however often the text is asked for.
    return QCoreApplication::translate("HubReadTexts", "Reading %1: no answer yet (%2 s)")
        .arg(name)
        .arg(waited_ms / 1000);
}

// The result is a phrase without a full stop, so that it can stand inside another text, as in the
// brackets of WaitingNote().
QString LinkResultText(const LinkResult& result)
{
    const QString of = AboutName(result.about);
    const QString reason = QString::fromStdString(result.reason);
    // Without a default, a compiler can point out a new kind that has no sentence here.
    switch (result.kind) {
    case LinkResult::Kind::done:
        return QCoreApplication::translate("HubReadTexts", "%1: done").arg(of);
    case LinkResult::Kind::no_hub:
        return QCoreApplication::translate("HubReadTexts", "%1 was not sent: no hub is connected").arg(of);
    case LinkResult::Kind::write_failed:
        // With no reason given, a shorter sentence is used, so that the text does not end in a
        // bare colon.
        if (reason.isEmpty())
            return QCoreApplication::translate("HubReadTexts", "%1 could not be sent").arg(of);
        // One arg() call fills both markers in a single pass, so a percent sign in the reason
        // stays plain text and is not taken for a marker.
        return QCoreApplication::translate("HubReadTexts", "%1 could not be sent: %2").arg(of, reason);
    case LinkResult::Kind::read_failed:
        if (reason.isEmpty())
            return QCoreApplication::translate("HubReadTexts", "the hub went away while %1 was read").arg(of);
        return QCoreApplication::translate("HubReadTexts", "the hub went away while %1 was read: %2")
            .arg(of, reason);
    case LinkResult::Kind::no_answer:
        return QCoreApplication::translate("HubReadTexts", "no answer to %1").arg(of);
    case LinkResult::Kind::bad_reply:
        return QCoreApplication::translate("HubReadTexts", "the reply to %1 does not fit").arg(of);
    case LinkResult::Kind::held:
        return QCoreApplication::translate("HubReadTexts", "%1 was not read: the hub was taken for other work")
            .arg(of);
    case LinkResult::Kind::invalid:
        return QCoreApplication::translate("HubReadTexts", "%1 names nothing the hub has").arg(of);
    }
    // Reached only with a value outside the listed kinds; the subject alone is then the text.
    return of;
}
