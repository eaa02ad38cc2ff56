/*
 * Turns the outcome of an exchange with the hub into a sentence. LinkAboutText names the item, and
 * Text sets that name into wording chosen by the kind of result, adding the system's reason for
 * failed transfers. About supplies the item for a result that does not name one yet.
 */
#include "core/device/link_result.h"

#include <cstddef>
#include <iterator>

namespace {
// In the order of LinkItem.
constexpr const char* kItemNames[] = {
    "the hub",
    "the function colours and brightness request",
    "the second function colours request",
    "the function tables request",
    "the brightness",
    "the car request",
    "the car",
    "the name request",
    "the name",
    "the CAN request",
    "the CAN setting",
    "RPM map request",
    "RPM map chunk",
    "the RPM thresholds request",
    "the RPM thresholds",
    "the owner name request",
    "the owner name",
    "the distributor request",
    "the distributor",
    "the power-up lock request",
    "the power-up lock",
    "the keys request",
    "the key",
    "the LED colours request",
    "LED colours reply",
    "the LED colour",
    "the blink effects request",
    "the blink effect",
    "the keypad mode request",
    "the keypad mode",
    "the Haltech switch request",
    "the Haltech switch",
    "the identification request",
    "Haltech reset write",
    "the rest of the setup",
    "the set-up after the update",
};
// Catches a missing or surplus name but not two swapped ones, and relies on set_up_after_update
// staying last in LinkItem.
static_assert(std::size(kItemNames) == static_cast<std::size_t>(LinkItem::set_up_after_update) + 1);
}  // namespace

std::string LinkAboutText(const LinkAbout& about)
{
    const std::string name = kItemNames[static_cast<std::size_t>(about.item)];
    // A count of 0 marks an item without numbering; number 3 with count 7 appends " 3 of 7".
    if (about.count == 0)
        return name;
    return name + " " + std::to_string(about.number) + " of " + std::to_string(about.count);
}

LinkResult LinkResult::About(LinkAbout what) &&
{
    // A name already set stays, so an outer caller can offer a general one without hiding a closer
    // one.
    if (about.item == LinkItem::hub)
        about = what;
    return std::move(*this);
}

std::string LinkResult::Text() const
{
    const std::string of = LinkAboutText(about);
    // Without a reason the colon goes too, so the sentence does not end in ": ".
    const std::string because = reason.empty() ? std::string() : ": " + reason;
    switch (kind) {
    case Kind::done:
        return of + ": done";
    case Kind::no_hub:
        return of + " was not sent: no hub is connected";
    case Kind::write_failed:
        return of + " could not be sent" + because;
    case Kind::read_failed:
        return "the hub went away while " + of + " was read" + because;
    case Kind::no_answer:
        return "no answer to " + of;
    case Kind::bad_reply:
        return "the reply to " + of + " does not fit";
    case Kind::held:
        return of + " was not read: the hub was taken for other work";
    case Kind::invalid:
        return of + " names nothing the hub has";
    }
    // Reached only by a value outside the enum.
    return of;
}
