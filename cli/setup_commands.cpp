// The commands that save or change the hub's setup: export, import, set.
#include <chrono>
#include <ctime>
#include <iterator>
#include <thread>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/progress.h"
#include "cli/session.h"
#include "cli/settings.h"
#include "cli/setup_words.h"
#include "cli/utf8_path.h"
#include "core/device/clock.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/rpm/shift_lights.h"
#include "core/setup/setup_load.h"
#include "core/setup/setup_store.h"

namespace {

// How often the progress of an import is looked at.
constexpr auto kProgressTick = std::chrono::milliseconds(10);
// A message names at most this many settings of each finding, then counts the rest.
constexpr std::size_t kNamedItems = 6;

// The first few names, then how many more, as the studio says it.
std::string Names(const std::vector<std::string>& items)
{
    std::string text;
    // Eight items give six names and then "and 2 more".
    for (std::size_t n = 0; n < items.size() && n < kNamedItems; ++n)
        text += (n > 0 ? ", " : "") + items[n];
    if (items.size() > kNamedItems)
        text += " and " + std::to_string(items.size() - kNamedItems) + " more";
    return text;
}

SetupRead ReadStandardInput(std::istream& in, const SVantor_Flash& base)
{
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kSetupFileLimit)
            return {std::nullopt, {.kind = SetupProblem::Kind::too_large}};
    }
    return ReadSetup(text, base);
}

}  // namespace

// gmtime_r fills the local tm instead of a shared one. The format gives 20 characters for a
// four-digit year, which fits the buffer.
std::string UtcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

int ExportCommand(CSession& session, const std::string& file)
{
    if (const int code = session.Open(); code != kDone)
        return code;
    if (const int code = session.ReadHub(); code != kDone)
        return code;
    const std::string text = SetupText(session.Image(), session.Link().rev, UtcNow());
    if (file == "-") {
        session.Io().out << text << std::flush;
        return kDone;
    }
    if (const SetupSaved saved = SaveSetupFile(PathFromUtf8(file), text); !saved)
        return session.Fail(kFailed, SaveProblemText(file, saved.error));
    session.Say("Setup of the hub " + session.Path() + " saved to " + file);
    return kDone;
}

int ImportCommand(CSession& session, const std::string& file)
{
    const SetupRead read = file == "-" ? ReadStandardInput(session.Io().in, session.Image())
                                       : LoadSetupFile(PathFromUtf8(file), session.Image());
    if (!read.image)
        return session.Fail(kFailed, "not loaded, nothing was sent: " + SetupProblemText(read.error));
    if (const int code = session.Open(); code != kDone)
        return code;
    // The rows are kept with the highest threshold at the top, as the studio edits them.
    SVantor_Flash setup = *read.image;
    if (OrderRowsByThreshold(setup))
        session.Say("The RPM thresholds of " + file +
                    " run upwards: its map rows are put in order with them, the highest at the top, so the shift "
                    "lights show the same.");
    return LoadOntoHub(session, setup);
}

int LoadOntoHub(CSession& session, const SVantor_Flash& setup)
{
    CEdits edits(session.Image(), session.Link());
    CSetupLoad load(edits);
    if (!load.Start(setup))
        return session.Fail(kFailed, "not loaded: the hub went away. Plug it in and import again.");
    return FinishLoad(session, load, "import");
}

int FinishLoad(CSession& session, CSetupLoad& load, const std::string& command)
{
    CProgress progress(session.Io().err, session.Io().err_terminal, session.Opts().quiet, command);
    std::optional<SetupLoadResult> result;
    while (!(result = load.TakeResult())) {
        if (session.Io().interrupted())
            load.Stop();
        // The settings sent and the read back, as the studio's bar counts them.
        progress.Show(static_cast<std::uint64_t>(load.Percent()), 100, TheClock().NowMs());
        std::this_thread::sleep_for(kProgressTick);
    }
    progress.Show(static_cast<std::uint64_t>(load.Percent()), 100, TheClock().NowMs());
    progress.Finish();

    const std::string sent = std::to_string(load.Sent()) + " of " + std::to_string(load.Total()) + " settings";
    switch (result->outcome) {
    case SetupLoadResult::Outcome::checked: {
        std::string findings;
        if (!result->differing.empty())
            findings = "the hub holds other values for " + Names(result->differing);
        // A setting the hub did not answer for is never counted as arrived.
        if (!result->unread.empty())
            findings += (findings.empty() ? "" : "; and ") +
                std::string("the hub did not answer the read back of ") + Names(result->unread);
        if (!findings.empty())
            return session.Fail(kFailed, "setup sent, but " + findings + ".");
        session.Say("Setup loaded: the hub holds all of it.");
        return kDone;
    }
    case SetupLoadResult::Outcome::unplugged:
        return session.Fail(kFailed,
                            "loading stopped after " + sent + ": " + result->failure.Text() +
                                ". Plug the hub in again and " + command + " again.");
    case SetupLoadResult::Outcome::stopped:
        break;
    }
    return session.Fail(kFailed, "loading stopped after " + sent + "; the hub holds part of the setup.");
}

int SetCommand(CSession& session, const std::string& name, const std::string& value)
{
    if (auto checked = SettingText(session.Image(), 0, name); std::holds_alternative<SettingRefusal>(checked))
        return session.Fail(kUsage, std::get<SettingRefusal>(checked).message);
    if (const int code = session.Open(); code != kDone)
        return code;
    // Every edit sends whole fields (a colour, all thresholds), so the hub's own values
    // of the rest must be known first.
    if (const int code = session.ReadHub(); code != kDone)
        return code;
    CEdits edits(session.Image(), session.Link());
    const auto changed = ChangeSetting(edits, name, value);
    if (const auto* refusal = std::get_if<SettingRefusal>(&changed))
        return session.Fail(refusal->unknown_name ? kUsage : kFailed,
                            "not set, nothing was sent: " + refusal->message);
    edits.WaitForSends();
    // The edit layer keeps what the hub did not take; the tool has no later connection
    // to send it on, so it says why and fails.
    if (const std::vector<PendingEdit> waiting = edits.Pending().List(); !waiting.empty())
        return session.Fail(kFailed, "not set: " + waiting.front().why.Text() + " (hub " + session.Path() + ").");
    session.Say(name + " = " + std::get<std::string>(SettingText(session.Image(), session.Link().rev, name)));
    return kDone;
}
