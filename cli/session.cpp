/*
 * Finds the hub a command means, opens it and reads its settings into an image the whole session
 * shares. Listing and choosing go through short-lived probes, while Open keeps one link for the
 * commands to use. Both kinds of link see the bus through a filter that shows a single path. Open
 * has to succeed before Link or ReadHub is used. Failures are printed on the spot and come back as
 * exit codes, so callers just return them.
 */
#include "cli/session.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "cli/exit_codes.h"
#include "core/app/link_worker.h"
#include "core/device/clock.h"
#include "core/device/discovery.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"

const char* const kPermissionHint =
    "The hub was found but could not be opened (permission denied). Install the udev rule from the README: "
    "\"Access to the hub as a normal user\".";

namespace {

// The bus as one hub sees it: discovery opens only the hub at `path`, however many are
// plugged in.
class OneHubTransport final : public HidTransport {
public:
    OneHubTransport(HidTransport& bus, std::string path) : bus_(bus), path_(std::move(path)) {}

    // Gives an empty list once the device at that path is gone, so the link cannot slip over to
    // another hub.
    std::vector<HidDeviceInfo> Enumerate() override
    {
        std::vector<HidDeviceInfo> found;
        for (HidDeviceInfo& device : bus_.Enumerate()) {
            if (device.path == path_)
                found.push_back(std::move(device));
        }
        return found;
    }
    std::unique_ptr<HidDevice> Open(const std::string& path) override { return bus_.Open(path); }
    bool Refused() const override { return bus_.Refused(); }
    void WaitForChange(std::uint32_t max_ms) override { bus_.WaitForChange(max_ms); }

private:
    // A reference, so the bus must outlive this filter and the link built on it.
    HidTransport& bus_;
    std::string path_;
};

std::string OwnerOf(const SVantor_Flash& image)
{
    // The length is bounded because a name that fills the whole field has no terminating zero.
    return std::string(image.factory.user_name, strnlen(image.factory.user_name, sizeof image.factory.user_name));
}

// "2A01", "0x2a01": an identification as --hub may give it.
std::optional<std::uint16_t> ParseId(std::string_view text)
{
    // from_chars does not take a 0x prefix in base 16, so it is cut off first.
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    std::uint16_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, 16);
    // The whole text must be one 16-bit hexadecimal number. "2A01" gives 0x2A01, while "12345"
    // overflows, "2A01z" leaves a character over and "0x" leaves nothing to parse, so these three
    // give no value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

}  // namespace

std::string ReleaseText(std::int32_t release)
{
    char text[16];
    // Keeps the low 16 bits and pads to four digits: 0x102 prints as "0x0102".
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(release) & 0xFFFFu);
    return text;
}

std::string ReleaseWords(std::int32_t release)
{
    return VersionText(release) + " (" + ReleaseText(release) + ")";
}

std::string IdText(std::optional<std::uint16_t> id)
{
    if (!id)
        return "-";
    char text[8];
    // Padded to four digits, so 0x1F prints as "001F". The value is widened because %X expects an
    // unsigned int.
    std::snprintf(text, sizeof text, "%04X", unsigned{*id});
    return text;
}

// Columns are separated by tabs: path, release, identification, owner. A hub that did not open has
// "-" in the last two and its reason in a fifth column.
std::string HubLine(const HubFacts& facts)
{
    std::string line = facts.info.path + "\t" + ReleaseText(facts.info.release) + "\t";
    switch (facts.access) {
    case HubFacts::Access::open:
        return line + IdText(facts.id) + "\t" + (facts.owner.empty() ? "-" : facts.owner);
    case HubFacts::Access::busy:
        return line + "-\t-\tin use by " + facts.busy_with;
    case HubFacts::Access::refused:
        return line + "-\t-\tno access (permission denied)";
    case HubFacts::Access::broken:
        break;
    }
    return line + "-\t-\tcannot be opened";
}

// The link's first discovery sees only the hub at `path`.
struct CSession::HubAlone {
    HubAlone(HidTransport& bus, const std::string& path, SVantor_Flash& image)
        : alone(bus, path),
          link(image, alone)
    {
        // Discovery happens in this call, so `opened`, BusyWith and Refused can be asked as soon
        // as the object exists.
        link.ReadInput();
    }
    // Must stay declared before `link`: members are built in this order, and the link is
    // constructed with this transport.
    OneHubTransport alone;
    CVantor link;
};

CSession::CSession(Console& console, Options options, HidTransport& bus, SVantor_Flash& image)
    : console_(console),
      options_(std::move(options)),
      image_(image),
      bus_(bus)
{}

// Defined here, where HubAlone is complete, because deleting the object behind the unique_ptr
// needs the full type.
CSession::~CSession() = default;

CVantor& CSession::Link()
{
    // chosen_ is set by Open; calling this earlier would dereference a null pointer.
    return chosen_->link;
}

void CSession::Say(const std::string& text)
{
    // Goes to standard error, so standard output holds just a command's results.
    if (!options_.quiet)
        console_.err << text << "\n";
}

// Prints even with --quiet, and returns the code it was given so that a caller can report and
// return in one statement.
int CSession::Fail(int code, const std::string& text)
{
    console_.err << "vantorctl: " << text << "\n";
    return code;
}

std::vector<HidDeviceInfo> CSession::ListedHubs()
{
    std::vector<HidDeviceInfo> hubs;
    for (HidDeviceInfo& device : bus_.Enumerate()) {
        if (IsVantorHub(device))
            hubs.push_back(std::move(device));
    }
    return hubs;
}

// Opens the hub through a link that lasts for this call. It reads into the session's shared image,
// so the identification and owner there are overwritten by each hub probed; a command must call
// ReadHub before it relies on the image.
HubFacts CSession::Probe(const HidDeviceInfo& hub)
{
    HubFacts facts;
    facts.info = hub;
    HubAlone probe(bus_, hub.path, image_);
    CVantor& link = probe.link;
    if (link.opened) {
        // The two reads stand alone: if one fails, its field stays empty and the hub still counts
        // as open.
        facts.access = HubFacts::Access::open;
        // A copy: the packed field may sit at an odd address, where no reference may point.
        if (link.GetID())
            facts.id = std::uint16_t{image_.device_id};
        if (link.GetUserNameBlock())
            facts.owner = OwnerOf(image_);
    } else if (std::string busy = link.BusyWith(); !busy.empty()) {
        facts.access = HubFacts::Access::busy;
        facts.busy_with = std::move(busy);
    } else if (link.Refused()) {
        facts.access = HubFacts::Access::refused;
    }
    return facts;
}

// Returns the hub to use, or nothing with the message printed and `code` set. Without --hub a
// single hub is taken as it is, and several are refused with a list.
std::optional<HidDeviceInfo> CSession::Chosen(const std::vector<HidDeviceInfo>& hubs, int& code)
{
    const auto list = [&] {
        for (const HidDeviceInfo& hub : hubs)
            console_.err << "  " << HubLine(Probe(hub)) << "\n";
    };
    if (hubs.empty()) {
        code = Fail(kNoHub, "no hub found. Plug the hub in, or try the simulated one with --simulated.");
        return std::nullopt;
    }
    if (!options_.hub) {
        if (hubs.size() == 1)
            return hubs.front();
        code = Fail(kUsage,
                    std::to_string(hubs.size()) + " hubs are plugged in; choose one with --hub PATH or --hub ID:");
        list();
        return std::nullopt;
    }
    // Paths are compared first because that needs no hub to be opened.
    for (const HidDeviceInfo& hub : hubs) {
        if (hub.path == *options_.hub)
            return hub;
    }
    if (const auto id = ParseId(*options_.hub)) {
        for (const HidDeviceInfo& hub : hubs) {
            // Hubs are probed in turn until the first match. One that is in use or does not answer
            // has no identification to compare, so it can be chosen by path only.
            if (Probe(hub).id == id)
                return hub;
        }
    }
    code = Fail(kNoHub, "no hub is " + *options_.hub + "; the hubs plugged in are:");
    list();
    return std::nullopt;
}

int CSession::Open(bool any_release)
{
    int code = kDone;
    const std::optional<HidDeviceInfo> hub = Chosen(ListedHubs(), code);
    if (!hub)
        return code;
    path_ = hub->path;
    // The probes made while choosing have ended by now, so this link does not compete with one of
    // them for the hub.
    chosen_ = std::make_unique<HubAlone>(bus_, path_, image_);
    CVantor& link = chosen_->link;
    if (!link.opened) {
        if (const std::string busy = link.BusyWith(); !busy.empty()) {
            return Fail(kBusy,
                        "the hub " + path_ + " is in use by " + busy +
                            "; vantorctl can use it once that program lets it go (close the studio, or "
                            "wait for the other vantorctl to end).");
        }
        if (link.Refused())
            return Fail(kNoHub, kPermissionHint);
        return Fail(kNoHub, "the hub " + path_ + " cannot be opened.");
    }
    // Checked last because the release comes from the opened link. Returning kFailed here leaves
    // chosen_ set, so callers go by the returned code.
    if (!any_release && link.rev != kVantorRelease) {
        return Fail(kFailed,
                    "the hub " + path_ + " runs firmware release " + ReleaseWords(link.rev) +
                        ", and vantorctl works with " + ReleaseWords(kVantorRelease) +
                        " only. Update it first: vantorctl firmware BOOT APP");
    }
    return kDone;
}

// Fills the shared image through the open link. Callers may use the image only when this returns
// kDone, since a partial read leaves some settings unread.
int CSession::ReadHub()
{
    const HubRead read = RunRead(Link(), image_, ToolRead());
    // A hub that went away also leaves the read incomplete, so `opened` is tested first; otherwise
    // the user would be told to try again instead of to plug the hub in. The last failure is
    // quoted here, the first one below.
    if (!Link().opened) {
        const std::string why = read.failures.empty() ? std::string() : ": " + read.failures.back().Text();
        return Fail(kFailed,
                    "the hub " + path_ + " went away while it was read" + why + ". Plug it in and try again.");
    }
    if (!read.Complete()) {
        return Fail(kFailed,
                    "the hub " + path_ + " did not answer for " + SettingsText(read.unread) + " (" +
                        read.failures.front().Text() + "). Try again.");
    }
    return kDone;
}
