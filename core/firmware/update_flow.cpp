#include "core/firmware/update_flow.h"

#include "core/device/clock.h"
#include "core/device/discovery.h"

CUpdateFlow::CUpdateFlow(CVantor& link, const std::filesystem::path& files, CHubSetUp& set_up)
    : link_(link),
      transfer_(link, files),
      set_up_(set_up)
{}

CUpdateFlow::~CUpdateFlow()
{
    Stop();
}

std::optional<FirmwareFileError> CUpdateFlow::Act()
{
    switch (state_) {
    case State::offer:
        // Both files are checked before the hub hears anything; the offer then stays, so
        // the user can put the files right and press again.
        if (auto error = transfer_.Prepare())
            return error;
        // The transfer once asked for the highest thread priority; on Linux an ordinary
        // user gets no other than the default, and the transfer mostly waits for the hub.
        transfer_thread_ = std::thread([this] { transfer_.RunUntilDone(); });
        state_ = State::updating;
        return std::nullopt;
    case State::failed:
        // The whole procedure again, from its first step, once the hub is there.
        if (hub_there_) {
            transfer_.Retry();
            state_ = State::updating;
        }
        return std::nullopt;
    case State::complete:
    case State::set_up_failed:
        StartSetUp();
        return std::nullopt;
    case State::updating:
    case State::setting_up:
    case State::waiting_for_hub:
        return std::nullopt;
    }
    return std::nullopt;
}

// The hub restarts with its new firmware and is set up again on a thread of its own,
// so the window keeps answering however long the hub takes.
void CUpdateFlow::StartSetUp()
{
    if (!link_.opened) {
        state_ = State::waiting_for_hub;
        looked_ms_ = TheClock().NowMs();
        return;
    }
    state_ = State::setting_up;
    set_up_.Start();
}

// Nothing reads the hub between the transfer's end and the set-up, so an unplug meanwhile
// is found only by the set-up's exchanges, which then fail one after the other and close
// the link: the studio would go on with the settings from before, and no word.
bool CUpdateFlow::SetUpEnded()
{
    if (link_.opened) {
        done_ = true;
        return false;
    }
    state_ = State::waiting_for_hub;
    looked_ms_ = TheClock().NowMs();
    return true;
}

// On the window's thread: nothing else reads the hub now (the transfer has ended, the
// set-up waits, the link worker stays paused until the gate closes), and a look is one
// listing of the bus.
bool CUpdateFlow::HubBack()
{
    const std::uint64_t now = TheClock().NowMs();
    if (now - looked_ms_ < kLookForHubMs)
        return false;
    looked_ms_ = now;
    link_.ReadInput();
    if (!link_.opened)
        return false;
    // The paused link worker never takes this connection: the set-up reads the hub.
    link_.lost = false;
    // Another hub on an older release is not the one just updated; it is left alone.
    return link_.rev == kVantorRelease;
}

bool CUpdateFlow::Tick()
{
    switch (state_) {
    case State::updating: {
        if (!transfer_.running) {
            state_ = State::complete;
            return true;
        }
        // Until the retry has begun, the phase still tells of the attempt before.
        if (transfer_.RetryPending())
            return false;
        const FirmwarePhase phase = transfer_.phase;
        if (phase == FirmwarePhase::transferring) {
            const FirmwareStage reached = transfer_.stage;
            const bool restarting = transfer_.restarting;
            if (reached == stage_ && restarting == restarting_)
                return false;
            stage_ = reached;
            restarting_ = restarting;
            return true;
        }
        state_ = State::failed;
        hub_there_ = phase == FirmwarePhase::failed;
        return true;
    }
    case State::failed: {
        // The hub comes and goes while the dialog waits for it.
        const bool there = transfer_.phase == FirmwarePhase::failed;
        if (there == hub_there_)
            return false;
        hub_there_ = there;
        return true;
    }
    case State::setting_up:
        switch (set_up_.Poll()) {
        case CHubSetUp::State::done:
            return SetUpEnded();
        case CHubSetUp::State::silent:
            state_ = State::set_up_failed;
            return true;
        case CHubSetUp::State::idle:
        case CHubSetUp::State::running:
            return false;
        }
        return false;
    case State::waiting_for_hub:
        if (!HubBack())
            return false;
        StartSetUp();
        return true;
    case State::offer:
    case State::complete:
    case State::set_up_failed:
        return false;
    }
    return false;
}

bool CUpdateFlow::Ticking() const
{
    return state_ == State::updating || state_ == State::failed || state_ == State::setting_up ||
        state_ == State::waiting_for_hub;
}

bool CUpdateFlow::CloseButtonWorks() const
{
    return state_ != State::updating && state_ != State::setting_up && state_ != State::waiting_for_hub;
}

// The studio works with no other release, so leaving the offer or a failed update ends
// it; a completed update is never left before the hub is set up.
CUpdateFlow::Leave CUpdateFlow::Leaving() const
{
    switch (state_) {
    case State::offer:
        return Leave::ask_declining;
    case State::failed:
        return Leave::ask_leaving_failure;
    case State::complete:
        return Leave::set_up_first;
    case State::updating:
    case State::setting_up:
    case State::waiting_for_hub:
    case State::set_up_failed:
        return Leave::at_once;
    }
    return Leave::at_once;
}

void CUpdateFlow::Stop()
{
    set_up_.Stop();
    if (!transfer_thread_.joinable())
        return;
    transfer_.Stop();
    transfer_thread_.join();
}
