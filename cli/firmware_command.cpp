// The two-stage firmware update with its read-back, then the hub's set-up.
#include <atomic>
#include <chrono>
#include <thread>
#include <variant>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/progress.h"
#include "cli/session.h"
#include "core/device/clock.h"
#include "core/device/discovery.h"
#include "core/device/hub_lock.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "core/firmware/firmware_check.h"
#include "core/firmware/firmware_messages.h"
#include "core/firmware/firmware_update.h"
#include "core/firmware/hub_set_up.h"

namespace {

constexpr auto kProgressTick = std::chrono::milliseconds(20);

std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

// What is about to be sent, for the user to compare with what the release names: each
// file's path, size and SHA-256, after its check (CheckFirmwareFiles) let it through.
void SayFiles(CSession& session, const CFirmwareUpdate& update)
{
    for (const FirmwareFileFacts& file : update.Files()) {
        session.Say("  " + file.path.string() + ": " + std::to_string(file.size) + " bytes, SHA-256 " +
                    file.sha256);
    }
}

}  // namespace

int FirmwareCommand(CSession& session, const std::string& boot_loader, const std::string& application)
{
    if (const int code = session.Open(true); code != kDone)
        return code;
    CVantor& link = session.Link();
    // Held until the hub is set up again: while it restarts it is off the bus, and the
    // studio must not take it when it comes back.
    auto update_lock = LockUpdate();
    if (const auto* busy = std::get_if<HubBusy>(&update_lock))
        return session.Fail(kBusy, busy->holder + " is updating a hub; update this one once it is done.");

    CFirmwareUpdate update(link, boot_loader, application);
    if (const auto error = update.Prepare()) {
        const std::string sums = SumsText(*error, false);
        return session.Fail(
            kFailed,
            OneLine(RefusalText(*error, false, error->path.string()) + (sums.empty() ? "" : " " + sums)) +
                " Nothing was sent.");
    }
    SayFiles(session, update);
    session.Say("Updating the firmware of the hub " + session.Path() + " (release " + ReleaseText(link.rev) +
                "). Keep it plugged in; the update cannot be stopped part way.");

    link.updating = true;
    link.replied = false;
    std::atomic<bool> finished{false};
    bool completed = false;
    std::thread transfer([&] {
        completed = update.FirmwareUpdate();
        finished = true;
    });
    {
        CProgress progress(session.Io().err, session.Io().err_terminal, session.Opts().quiet, "firmware");
        while (!finished) {
            progress.Show(update.progress, static_cast<std::uint64_t>(std::max(update.packetnum.load(), 1)),
                          TheClock().NowMs());
            std::this_thread::sleep_for(kProgressTick);
        }
        if (completed)
            progress.Show(1, 1, TheClock().NowMs());
        progress.Finish();
    }
    transfer.join();
    if (!completed) {
        return session.Fail(kFailed,
                            OneLine(FailureText(update.Failure(), false, true)) +
                                " Plug the hub in again if it is away, then run the same command again: "
                                "the update starts over from its first step.");
    }

    session.Say("Firmware sent. Setting the hub up with the Haltech defaults...");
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
    if (!set_up_result.reset || !read.Complete()) {
        const std::string why = !set_up_result.reset ? set_up_result.reset.Text()
                                                     : "the hub did not answer for " + SettingsText(read.unread);
        return session.Fail(kFailed,
                            "the firmware was updated, but setting the hub up afterwards failed: " + why +
                                ". Plug it in again and run vantorctl info.");
    }
    session.Say("Firmware updated: the hub runs release " + ReleaseText(link.rev) + ".");
    return kDone;
}
