// The two-stage firmware update with its read-back, then the hub's set-up.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <variant>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/firmware_words.h"
#include "cli/progress.h"
#include "cli/session.h"
#include "cli/setup_words.h"
#include "cli/utf8_path.h"
#include "core/device/clock.h"
#include "core/device/discovery.h"
#include "core/device/hub_lock.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "core/firmware/firmware_check.h"
#include "core/firmware/firmware_update.h"
#include "core/firmware/hub_set_up.h"
#include "core/setup/hub_identity.h"
#include "core/setup/setup_history.h"
#include "core/setup/setup_store.h"

namespace {

// Both wait loops below sleep this long between looks: the one that draws the transfer's progress
// and the one that polls the set-up.
constexpr auto kProgressTick = std::chrono::milliseconds(20);

// Flattens a message from firmware_words.cpp, which breaks its lines for display, so that it fits
// the single line Fail prints: "Firmware file /x/a.bin\nis missing." becomes "Firmware file
// /x/a.bin is missing." The text is taken by value, so the caller's string stays as it was.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

// The hub's setup as read now, kept in its history before the update resets it: the
// entry's file, or kFailed with the message said.
struct KeptSetup {
    // Anything but kDone is an exit code whose message is already printed; the caller returns it
    // as it is and must not use `file`.
    int code = kDone;
    std::filesystem::path file;
};

// Reads the hub into the session's image and passes that image to RecordSetup. It must run before
// the transfer, since the update resets the keys and colours. A failure here ends the command
// while the hub is still untouched.
KeptSetup KeepSetup(CSession& session)
{
    if (const int code = session.ReadHub(); code != kDone)
        return {code, {}};
    CVantor& link = session.Link();
    const std::optional<std::uint16_t> identity = ReadHubIdentity(link, session.Image());
    const std::filesystem::path& folder = session.Io().history_folder;
    const HistoryRecord record =
        RecordSetup(folder, identity, HistoryCause::firmware, session.Image(), link.rev, HistoryClock::now());
    if (record.error.kind != HistoryProblem::Kind::none)
        return {session.Fail(kFailed,
                             "not updated, nothing was sent: the hub's setup could not be kept first: " +
                                 HistoryProblemText(record.error)),
                {}};
    // A record with neither an error nor a written file is the unchanged case, handled below: the
    // path then comes from the newest entry of the same identity.
    if (record.written)
        return {kDone, record.written->file};
    // The newest entry holds this very setup already.
    return {kDone, NewestEntry(folder, identity).value_or(HistoryEntry{}).file};
}

// The user's yes on a terminal, or --yes; off a terminal without it the update refuses.
int Confirmed(CSession& session, const FirmwareChoices& choices)
{
    // Tested before the terminal check, so --yes works both in a script and at a prompt.
    if (choices.yes)
        return kDone;
    if (!session.Io().in_terminal) {
        return session.Fail(kUsage,
                            "not updated, nothing was sent: the update asks before it starts, and standard input "
                            "is no terminal. Add --yes to update from a script.");
    }
    session.Io().err << "Update the firmware of the hub " + session.Path() +
            " now? Its keys and colours are "
            "reset to the defaults. [y/N] ";
    // The question ends without a newline, so it is flushed to be on screen before getline blocks.
    session.Io().err.flush();
    std::string answer;
    std::getline(session.Io().in, answer);
    // The match is exact: "Yes", "y " with a trailing space, an empty line and the end of input
    // all count as no.
    if (answer == "y" || answer == "Y" || answer == "yes")
        return kDone;
    return session.Fail(kFailed, "not updated, nothing was sent.");
}

// The command line that loads `file` onto the hub again, quoted for a shell when needed.
std::string ImportLine(const CSession& session, const std::filesystem::path& file)
{
    const auto quoted = [](const std::string& text) {
        if (text.find_first_of(" '\"$\\`") == std::string::npos)
            return text;
        std::string out = "'";
        // Inside single quotes a shell takes every character as it stands except the quote itself,
        // so that one closes the quoting, adds an escaped quote and opens it again: it's becomes
        // 'it'\''s'.
        for (const char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    // --hub is repeated just as the user gave it, so the printed line picks the same hub when
    // several are plugged in.
    const std::string hub = session.Opts().hub ? "--hub " + quoted(*session.Opts().hub) + " " : std::string();
    return "vantorctl " + hub + "import " + quoted(Utf8Name(file));
}

// What is about to be sent, for the user to compare with what the release names: each
// file's path, size and SHA-256, after its check (CheckFirmwareFiles) let it through.
void SayFiles(CSession& session, const CFirmwareUpdate& update)
{
    for (const FirmwareFileFacts& file : update.Files()) {
        session.Say("  " + Utf8Name(file.path) + ": " + std::to_string(file.size) + " bytes, SHA-256 " +
                    file.sha256);
    }
}

}  // namespace

// Runs in a fixed order: files, hub, update lock, file checks, release, kept setup, consent,
// transfer, set-up, restore. Whatever can refuse comes before the transfer, so those messages can
// truthfully say that nothing was sent. After the transfer the messages say instead that the
// firmware was updated and what failed next. The setup is kept before the question is asked, so
// answering no may still leave a new history entry.
int FirmwareCommand(CSession& session, const std::string& boot_loader, const std::string& application,
                    const FirmwareChoices& choices)
{
    // Both files are named before any hub is looked for, so every one that is missing
    // is told at once, by the path it was looked for at.
    std::string missing;
    for (const std::string& file : {boot_loader, application}) {
        std::error_code error;
        // Made absolute so the message shows the full path that was tried. Both calls report
        // through `error` instead of throwing, and a path that cannot be examined counts as
        // missing.
        const std::filesystem::path path = std::filesystem::absolute(PathFromUtf8(file), error);
        if (!std::filesystem::exists(path, error))
            missing += (missing.empty() ? "" : " ") + OneLine(RefusalText({path, FirmwareFileProblem::missing}));
    }
    if (!missing.empty())
        return session.Fail(kFailed, missing + " Nothing was sent.");
    // Any release is accepted here, unlike in Open's default use: a hub on another release is just
    // what this command has to update.
    if (const int code = session.Open(true); code != kDone)
        return code;
    CVantor& link = session.Link();
    // Held until the hub is set up again: while it restarts it is off the bus, and the
    // studio must not take it when it comes back.
    auto update_lock = LockUpdate();
    // The lock is a named local, so it lasts until this function returns, through the restore as
    // well.
    if (const auto* busy = std::get_if<HubBusy>(&update_lock))
        return session.Fail(kBusy, busy->holder + " is updating a hub; update this one once it is done.");

    CFirmwareUpdate update(link, boot_loader, application);
    // Prepare reports a bad file before the transfer thread exists. SumsText adds text for a
    // checksum mismatch and is empty for other problems, hence the test before the separating
    // space.
    if (const auto error = update.Prepare()) {
        const std::string sums = SumsText(*error);
        return session.Fail(
            kFailed, OneLine(RefusalText(*error) + (sums.empty() ? "" : " " + sums)) + " Nothing was sent.");
    }
    SayFiles(session, update);
    // Comes after SayFiles, so the sizes and sums are shown even when the update is then refused
    // because the hub already runs this release.
    if (link.rev == kVantorRelease && !choices.force) {
        return session.Fail(kFailed,
                            "not updated, nothing was sent: the hub " + session.Path() + " already runs release " +
                                ReleaseWords(link.rev) + ". Add --force to send it again.");
    }
    const KeptSetup kept = KeepSetup(session);
    if (kept.code != kDone)
        return kept.code;
    session.Say("The hub's setup is kept in " + Utf8Name(kept.file) + ".");
    if (const int code = Confirmed(session, choices); code != kDone)
        return code;
    session.Say("Updating the firmware of the hub " + session.Path() + ", release " + ReleaseWords(link.rev) +
                ". Keep it plugged in; the update cannot be stopped part way.");

    // Both flags are set before the thread starts, so these writes cannot race with the transfer's
    // own use of the link.
    link.updating = true;
    link.replied = false;
    std::atomic<bool> finished{false};
    bool completed = false;
    // `completed` can be a plain bool because it is written before the atomic `finished`, and this
    // thread reads it only after seeing `finished` true. Swapping the two assignments would make
    // that read a data race.
    std::thread transfer([&] {
        completed = update.FirmwareUpdate();
        finished = true;
    });
    {
        CProgress progress(session.Io().err, session.Io().err_terminal, session.Opts().quiet, "firmware");
        while (!finished) {
            // The total is held at 1 or more, so a packetnum of 0 is not passed on as a total of
            // zero.
            progress.Show(update.progress, static_cast<std::uint64_t>(std::max(update.packetnum.load(), 1)),
                          TheClock().NowMs());
            std::this_thread::sleep_for(kProgressTick);
        }
        // The loop may end between two redraws, so a completed transfer is shown once more as 1 of
        // 1. After a failure the display stays where it last stood.
        if (completed)
            progress.Show(1, 1, TheClock().NowMs());
        progress.Finish();
    }
    // Must come before every return below: destroying a thread that is still joinable ends the
    // program.
    transfer.join();
    if (!completed) {
        return session.Fail(kFailed,
                            OneLine(FailureText(update.Failure())) +
                                " Plug the hub in again if it is away, then run the same command again: "
                                "the update starts over from its first step.");
    }

    session.Say("Firmware sent. Setting the hub up with the Haltech defaults...");
    // Declared before set_up, whose callback writes it, so it is destroyed after set_up. Its
    // content is read only once Poll has said done.
    PostUpdateResult set_up_result;
    CHubSetUp set_up(
        link, [&](const CHubSetUp::Step& step) { set_up_result = PostUpdate(link, session.Image(), step); });
    set_up.Start();
    for (;;) {
        const CHubSetUp::State state = set_up.Poll();
        if (state == CHubSetUp::State::done)
            break;
        if (state == CHubSetUp::State::silent) {
            return session.Fail(kFailed,
                                "the firmware was updated, but the hub did not answer when it was set up "
                                "afterwards. Plug it in again and run vantorctl info.");
        }
        std::this_thread::sleep_for(kProgressTick);
    }
    // Joined by now: the sequence's thread has ended.
    const HubRead& read = set_up_result.read;
    // A failed reset is reported ahead of an incomplete read; the settings left unread are named
    // only when the reset itself worked.
    if (!set_up_result.reset || !read.Complete()) {
        const std::string why = !set_up_result.reset ? set_up_result.reset.Text()
                                                     : "the hub did not answer for " + SettingsText(read.unread);
        return session.Fail(kFailed,
                            "the firmware was updated, but setting the hub up afterwards failed: " + why +
                                ". Plug it in again and run vantorctl info.");
    }
    session.Say("Firmware updated: the hub runs release " + ReleaseWords(link.rev) + ".");
    if (!choices.restore) {
        session.Say("The keys and colours are the defaults now. To bring the setup back: " +
                    ImportLine(session, kept.file));
        return kDone;
    }
    // Reads back the very file KeepSetup named. If that fails the firmware is already new, so the
    // message gives the import command for another try.
    const SetupRead setup = LoadSetupFile(kept.file, session.Image());
    if (!setup.image) {
        return session.Fail(kFailed,
                            "the firmware was updated, but the setup kept before it could not be read: " +
                                SetupProblemText(setup.error) + ". Load it with " +
                                ImportLine(session, kept.file));
    }
    session.Say("Loading the setup kept before the update...");
    return LoadOntoHub(session, *setup.image);
}
