#include "core/device/link_result.h"

LinkResult LinkResult::About(std::string what) &&
{
    if (item.empty())
        item = std::move(what);
    return std::move(*this);
}

std::string LinkResult::Text() const
{
    const std::string of = item.empty() ? std::string("the hub") : item;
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
    return of;
}
