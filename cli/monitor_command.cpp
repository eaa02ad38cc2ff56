// The live keypad and engine speed, until Ctrl+C.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/session.h"
#include "core/device/live_view.h"
#include "core/device/vantor.h"
#include "core/image/key_code.h"

namespace {

// The longest wait for the hub's next report; it streams its input every 10 ms.
constexpr std::uint32_t kInputWaitMs = 10;
constexpr int kDrawnLines = kKeypadRows + 1;
constexpr const char* kLampLetters = "GOR";
// Green, orange (yellow on a terminal), red.
constexpr const char* kLampColours[3] = {"\x1b[1;32m", "\x1b[1;33m", "\x1b[1;31m"};
constexpr const char* kPlain = "\x1b[0m";

bool Lit(const LiveView& view, int key, int colour)
{
    return view.keypad.led_data[static_cast<std::size_t>(3 * key + colour)] != 0;
}

std::string ViewJson(const LiveView& view)
{
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    nlohmann::ordered_json lamps = nlohmann::ordered_json::array();
    for (int key = 0; key < kKeypadKeys; ++key) {
        keys.push_back(view.keypad.key_data[static_cast<std::size_t>(key)] != 0 ? 1 : 0);
        lamps.push_back({Lit(view, key, 0) ? 1 : 0, Lit(view, key, 1) ? 1 : 0, Lit(view, key, 2) ? 1 : 0});
    }
    return nlohmann::ordered_json{{"keys", keys}, {"lamps", lamps}, {"engine_speed", view.engine_speed}}.dump();
}

// The keypad as the studio lays it out, 3 rows of 5 keys by code: a pressed key in
// brackets, its lit lamps by their letters; then the engine speed. Each line ends by
// clearing the rest of a terminal's line.
std::string ViewText(const LiveView& view, bool terminal)
{
    const std::string line_end = terminal ? "\x1b[K\n" : "\n";
    std::string text;
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            const int key = *KeyCodeAt({row, column});
            const bool pressed = view.keypad.key_data[static_cast<std::size_t>(key)] != 0;
            std::string number = std::to_string(key);
            text += std::string(pressed ? "[" : " ") + (number.size() < 2 ? " " : "") + number + " ";
            for (int colour = 0; colour < 3; ++colour) {
                if (!Lit(view, key, colour))
                    text += '.';
                else if (terminal)
                    text += std::string(kLampColours[colour]) + kLampLetters[colour] + kPlain;
                else
                    text += kLampLetters[colour];
            }
            text += pressed ? "] " : "  ";
        }
        text += line_end;
    }
    return text + "engine speed " + std::to_string(view.engine_speed) + " rpm" + line_end;
}

}  // namespace

int MonitorCommand(CSession& session)
{
    if (const int code = session.Open(); code != kDone)
        return code;
    Console& io = session.Io();
    CVantor& link = session.Link();
    const bool terminal = io.out_terminal && !session.Opts().json;
    if (!session.Opts().json)
        session.Say("Watching the hub " + session.Path() + "; Ctrl+C ends.");
    std::optional<LiveView> shown;
    bool any_input = false;
    while (!io.interrupted()) {
        any_input = link.ReadInputQueued(kInputWaitMs).reports > 0 || any_input;
        if (!link.opened)
            return session.Fail(kFailed, "the hub " + session.Path() + " went away.");
        // Until the hub's first report the input holds nothing it said.
        if (!any_input)
            continue;
        const LiveView view = DecodeLiveInput(link.CopyInput());
        if (shown == view)
            continue;
        if (session.Opts().json) {
            io.out << ViewJson(view) << "\n" << std::flush;
        } else {
            if (terminal && shown)
                io.out << "\x1b[" << kDrawnLines << "A";
            io.out << ViewText(view, terminal) << (terminal ? "" : "\n") << std::flush;
        }
        shown = view;
    }
    return kDone;
}
