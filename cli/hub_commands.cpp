// The commands that show the hub: list, info, get.
#include <cstring>
#include <nlohmann/json.hpp>
#include <variant>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/session.h"
#include "cli/settings.h"
#include "core/device/vantor.h"
#include "core/screens/slider_position.h"
#include "core/setup/setup_file.h"

using json = nlohmann::ordered_json;

namespace {

// Path and firmware are present for every hub; the other keys depend on how opening it went. A
// script can therefore tell the cases apart by which of owner, in_use_by or error is there.
json FactsJson(const HubFacts& facts)
{
    json hub = {{"path", facts.info.path}, {"firmware", ReleaseText(facts.info.release)}};
    switch (facts.access) {
    case HubFacts::Access::open:
        // An opened hub whose identification could not be read gives null, so the key is still
        // present. Both branches are wrapped in json because the conditional needs one common
        // type.
        hub["device_id"] = facts.id ? json(IdText(facts.id)) : json(nullptr);
        hub["owner"] = facts.owner;
        break;
    case HubFacts::Access::busy:
        hub["in_use_by"] = facts.busy_with;
        break;
    case HubFacts::Access::refused:
        hub["error"] = "permission denied";
        break;
    case HubFacts::Access::broken:
        hub["error"] = "cannot be opened";
        break;
    }
    return hub;
}

}  // namespace

// Probes the hubs one after another. Text lines go out as each is probed, while JSON is collected
// and written as one array at the end. With no hub at all, standard output stays empty even with
// --json.
int ListCommand(CSession& session)
{
    const auto hubs = session.ListedHubs();
    if (hubs.empty())
        return session.Fail(kNoHub, "no hub found.");
    json listed = json::array();
    int opened = 0;
    int busy = 0;
    bool refused = false;
    for (const HidDeviceInfo& hub : hubs) {
        const HubFacts facts = session.Probe(hub);
        opened += facts.access == HubFacts::Access::open;
        busy += facts.access == HubFacts::Access::busy;
        refused = refused || facts.access == HubFacts::Access::refused;
        if (session.Opts().json)
            listed.push_back(FactsJson(facts));
        else
            session.Io().out << HubLine(facts) << "\n";
    }
    if (session.Opts().json)
        session.Io().out << listed.dump() << "\n";
    if (refused)
        session.Io().err << kPermissionHint << "\n";
    // One opened hub is enough for success: one open and one busy gives 0, one busy and one
    // refused gives 4, and refused ones alone give 3.
    if (opened > 0)
        return kDone;
    return busy > 0 ? kBusy : kNoHub;
}

// Takes most values from the setup text that SetupText makes of the image, parsed back as JSON, so
// info uses the same names and words as a setup file.
int InfoCommand(CSession& session)
{
    if (const int code = session.Open(); code != kDone)
        return code;
    if (const int code = session.ReadHub(); code != kDone)
        return code;
    const SVantor_Flash& image = session.Image();
    const std::int32_t release = session.Link().rev;
    // A copy: the packed field may sit at an odd address, where no reference may point.
    const std::uint16_t id = image.device_id;
    const json file = json::parse(SetupText(image, release, ""));
    // Reading an absent key of a const json is undefined behaviour, so the keys used here and
    // below must match those SetupText writes. `rpm` refers into `file`, which has to outlive it.
    const json& rpm = file["rpm"];
    const json info = {
        {"path", session.Path()},
        {"firmware", ReleaseText(release)},
        {"device_id", IdText(id)},
        {"owner", file["owner"]},
        {"keypad_mode", file["keypad_mode"]},
        {"brightness", file["brightness"]},
        {"power_up_lock", file["power_up_lock"]},
        {"rpm", {{"thresholds", rpm["thresholds"]}, {"flash", rpm["flash"]}}},
    };
    std::ostream& out = session.Io().out;
    if (session.Opts().json) {
        out << info.dump() << "\n";
        return kDone;
    }
    // dump() would put quotes around a string, so strings are taken out bare; numbers and booleans
    // print as JSON writes them.
    const auto text = [](const json& value) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    // As the studio's sliders show it, the hub's value beside it.
    const auto brightness = [](const json& value) {
        return std::to_string(BrightnessPercent(value.get<int>())) + " % (" + value.dump() + ")";
    };
    // Joined with single spaces, with none in front of the first: [3000, 4500] prints as "3000
    // 4500".
    std::string thresholds;
    for (const json& threshold : rpm["thresholds"])
        thresholds.append(thresholds.empty() ? "" : " ").append(threshold.dump());
    out << "path            " << session.Path() << "\n"
        << "firmware        " << ReleaseWords(release) << "\n"
        << "device id       " << IdText(id) << "\n"
        << "owner           " << text(file["owner"]) << "\n"
        << "keypad mode     " << text(file["keypad_mode"]) << "\n"
        << "brightness      RPM LEDs " << brightness(file["brightness"]["rpm_leds"]) << ", button LEDs "
        << brightness(file["brightness"]["button_leds"]) << "\n"
        << "power-up lock   " << text(file["power_up_lock"]) << "\n"
        << "RPM thresholds  " << thresholds << "\n"
        << "flash level     " << rpm["flash"].dump() << "\n";
    return kDone;
}

int GetCommand(CSession& session, const std::string& name)
{
    // A name that names nothing is refused before the hub is opened.
    if (auto checked = SettingText(session.Image(), 0, name); std::holds_alternative<SettingRefusal>(checked))
        return session.Fail(kUsage, std::get<SettingRefusal>(checked).message);
    if (const int code = session.Open(); code != kDone)
        return code;
    if (const int code = session.ReadHub(); code != kDone)
        return code;
    // std::get relies on the name check above: it would throw if SettingText answered with a
    // refusal here.
    session.Io().out << std::get<std::string>(SettingText(session.Image(), session.Link().rev, name)) << "\n";
    return kDone;
}
