#include "core/firmware/firmware_update.h"

#include "core/firmware/fine_timer.h"
#include "core/log/log.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/device/clock.h"

namespace {
constexpr std::uint16_t kBlockLength = kFirmwareBlockBytes;
constexpr std::uint32_t kFillWidth = 305;
constexpr std::int32_t kBootLoaderRelease = 1;
constexpr std::int32_t kApplicationLoaderRelease = 2;

// The log names the update's course in its own terse words, for whoever reads it after a
// failure; the dialog and vantorctl word the same data for their users.
const char* StageName(FirmwareStage stage)
{
    switch (stage) {
    case FirmwareStage::boot_loader:
        return "boot loader";
    case FirmwareStage::application:
        return "application";
    case FirmwareStage::checking:
        return "read-back check";
    }
    return "?";
}

const char* StepName(FirmwareStep step)
{
    switch (step) {
    case FirmwareStep::files:
        return "files";
    case FirmwareStep::boot_loader_switch:
        return "boot loader switch";
    case FirmwareStep::boot_loader_start:
        return "boot loader start";
    case FirmwareStep::boot_loader_data:
        return "boot loader data";
    case FirmwareStep::application_switch:
        return "application switch";
    case FirmwareStep::application_start:
        return "application start";
    case FirmwareStep::application_data:
        return "application data";
    case FirmwareStep::read_back:
        return "read-back";
    case FirmwareStep::application_end:
        return "application end";
    }
    return "?";
}

const char* CauseName(FirmwareCause cause)
{
    switch (cause) {
    case FirmwareCause::disconnected:
        return "link closed";
    case FirmwareCause::silent:
        return "no reply";
    case FirmwareCause::mismatch:
        return "read-back differs";
    }
    return "?";
}

const char* ProblemName(FirmwareFileProblem problem)
{
    switch (problem) {
    case FirmwareFileProblem::missing:
        return "missing";
    case FirmwareFileProblem::unreadable:
        return "unreadable";
    case FirmwareFileProblem::too_large:
        return "too large";
    case FirmwareFileProblem::empty:
        return "empty";
    case FirmwareFileProblem::same_as_other:
        return "same bytes as the other file";
    case FirmwareFileProblem::sum_file_unreadable:
        return "no sum in its .sha256 file";
    case FirmwareFileProblem::sum_mismatch:
        return "sum differs from its .sha256 file";
    }
    return "?";
}

std::string FailureLogText(const FirmwareFailure& failure)
{
    if (failure.file)
        return "file " + failure.file->path.string() + ": " + ProblemName(failure.file->problem);
    return std::string("step ") + StepName(failure.step) + ", block " + std::to_string(failure.block) + " of " +
        std::to_string(failure.blocks) + ": " + CauseName(failure.cause);
}
}  // namespace

bool NeedsBootLoader(std::int32_t rev)
{
    return rev == kBootLoaderRelease || rev == 0x0100 || rev == 0x0200 || rev == 0x0300;
}

std::uint32_t ProgressFillWidth(std::uint32_t block, std::int32_t packetnum)
{
    if (packetnum <= 0)
        return 0;
    return std::min(kFillWidth, kFillWidth * block / static_cast<std::uint32_t>(packetnum));
}

std::uint32_t ProgressPercent(std::uint32_t block, std::int32_t packetnum)
{
    if (packetnum <= 0)
        return 0;
    // In 64 bits: a block number near the top of 32 bits times 100 would wrap.
    const std::uint64_t percent = std::uint64_t{100} * block / static_cast<std::uint64_t>(packetnum);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(100, percent));
}

CFirmwareUpdate::CFirmwareUpdate(CVantor& link, const std::filesystem::path& files)
    : CFirmwareUpdate(link, files / kBootLoaderFile, files / kApplicationFile)
{}

CFirmwareUpdate::CFirmwareUpdate(CVantor& link, std::filesystem::path boot_loader_file,
                                 std::filesystem::path application_file)
    : link_(link),
      boot_loader_file_(std::move(boot_loader_file)),
      application_file_(std::move(application_file))
{}

std::optional<FirmwareFileError> CFirmwareUpdate::Prepare()
{
    boot_loader_.reset();
    application_.reset();
    files_.clear();
    std::optional<FirmwareImage> boot_loader;
    if (NeedsBootLoader(link_.rev)) {
        auto loaded = LoadFirmwareImage(boot_loader_file_, kBootLoaderBufferBytes);
        if (auto* error = std::get_if<FirmwareFileError>(&loaded))
            return *error;
        boot_loader = std::get<FirmwareImage>(std::move(loaded));
    }
    auto loaded = LoadFirmwareImage(application_file_, kApplicationBufferBytes);
    if (auto* error = std::get_if<FirmwareFileError>(&loaded))
        return *error;
    std::vector<FirmwareFileFacts> files;
    if (boot_loader)
        files.push_back(FactsOf(boot_loader_file_, *boot_loader));
    files.push_back(FactsOf(application_file_, std::get<FirmwareImage>(loaded)));
    if (auto error = CheckFirmwareFiles(files))
        return error;
    boot_loader_ = std::move(boot_loader);
    application_ = std::get<FirmwareImage>(std::move(loaded));
    files_ = std::move(files);
    return std::nullopt;
}

bool CFirmwareUpdate::FirmwareUpdate()
{
    // Until it ends, no other thread may take the hub's reports: each one could be the
    // acknowledgement the transfer waits for.
    const CVantor::HubLease lease = link_.TakeHub();
    const FineTimer one_ms_pauses;
    {
        const std::lock_guard guard(failure_mutex_);
        failure_.reset();
    }
    const bool boot_loader = NeedsBootLoader(link_.rev);
    const bool completed = [&] {
        if (!application_ || (boot_loader && !boot_loader_)) {
            if (auto error = Prepare()) {
                At(FirmwareStep::files);
                at_.file = std::move(error);
                return Failed(FirmwareCause::silent);
            }
        }
        if (boot_loader) {
            // A boot loader stage cut short by a lost link dooms the application stage
            // too; what the user needs to hear, at once, is where the link was lost.
            if (!DownLoadCheckBootToApp() && !link_.opened)
                return Failed(FirmwareCause::disconnected);
            // The hub starts the new boot loader.
            if (!RestartPause())
                return false;
        }
        return DownloadAppToApp();
    }();
    // The boot loader stage leaves `replied` set when the hub took its image; only a
    // completed update may leave it set for the gate.
    if (!completed)
        link_.replied = false;
    else
        Log(LogCategory::firmware, LogLevel::info, "firmware update completed");
    return completed;
}

void CFirmwareUpdate::RunUntilDone()
{
    // Held across the attempts too: the link worker must never read a half-written hub.
    const CVantor::HubLease lease = link_.TakeHub();
    while (!FirmwareUpdate()) {
        if (stop_)
            return;
        retry_ = false;
        // Only a discovery brings back a hub that went away; the procedure itself
        // begins by checking that the link is open.
        for (std::uint32_t waited = 0;; waited += kPauseSliceMs) {
            if (!link_.opened && waited % kLookForHubMs == 0) {
                link_.ReadInput();
                // The link worker is paused and never sees this connection: the update's
                // set-up reads the hub it brings. Left as a connection nobody has taken, it
                // would hold off what waits for one to be read, the setup backups among
                // them, until the hub was plugged in again.
                if (link_.opened)
                    link_.lost = false;
            }
            const bool there = link_.opened;
            phase = there ? FirmwarePhase::failed : FirmwarePhase::failed_hub_away;
            if (there && retry_)
                break;
            if (!Pause(kPauseSliceMs))
                return;
        }
        // In this order: whoever sees the retry taken sees the new attempt's phase.
        phase = FirmwarePhase::transferring;
        retry_ = false;
    }
    phase = FirmwarePhase::completed;
}

FirmwareFailure CFirmwareUpdate::Failure() const
{
    const std::lock_guard guard(failure_mutex_);
    return failure_.value_or(
        FirmwareFailure{FirmwareStep::application_start, FirmwareCause::silent, 0, 0, std::nullopt});
}

std::optional<FirmwareStage> StageOf(FirmwareStep step)
{
    switch (step) {
    case FirmwareStep::boot_loader_switch:
    case FirmwareStep::boot_loader_start:
    case FirmwareStep::boot_loader_data:
        return FirmwareStage::boot_loader;
    case FirmwareStep::application_switch:
    case FirmwareStep::application_start:
    case FirmwareStep::application_data:
        return FirmwareStage::application;
    case FirmwareStep::read_back:
    case FirmwareStep::application_end:
        return FirmwareStage::checking;
    case FirmwareStep::files:
        break;
    }
    return std::nullopt;
}

bool CountsBlocks(FirmwareStep step)
{
    return step == FirmwareStep::boot_loader_data || step == FirmwareStep::application_data ||
        step == FirmwareStep::read_back;
}

void CFirmwareUpdate::At(FirmwareStep step, std::uint32_t block, std::uint32_t blocks)
{
    at_ = FirmwareFailure{step, FirmwareCause::silent, block, blocks, std::nullopt};
    if (const auto reached = StageOf(step)) {
        if (stage.exchange(*reached) != *reached)
            Log(LogCategory::firmware, LogLevel::info,
                std::string("firmware update stage: ") + StageName(*reached));
    }
}

bool CFirmwareUpdate::Failed(FirmwareCause cause)
{
    const std::lock_guard guard(failure_mutex_);
    // The first failure of an attempt is its cause; what fails after it follows from it.
    if (!failure_) {
        failure_ = at_;
        failure_->cause = cause;
        Log(LogCategory::firmware, LogLevel::warning, "firmware update failed: " + FailureLogText(*failure_));
    }
    return false;
}

bool CFirmwareUpdate::DownLoadCheckBootToApp()
{
    link_.replied = false;
    At(FirmwareStep::boot_loader_switch);
    if (!link_.opened || !boot_loader_)
        return false;
    const FirmwareImage& image = *boot_loader_;
    packetnum = static_cast<std::int32_t>(image.blocks);
    // A hub running its application restarts into its boot loader on an end report.
    if (link_.rev != kBootLoaderRelease && (!SendSwitch(kFirmwareEnd) || !RestartPause()))
        return false;
    link_.GetVantorHandle();
    At(FirmwareStep::boot_loader_start, 0, image.blocks);
    if (!StartReport(image))
        return false;
    const auto first = AwaitStart();
    if (!first)
        return false;
    const bool sent = SendBlocks(image, *first, true);
    // The boot loader installs what it received; a stage cut short (a failed read or
    // write, or a hub asking for blocks without end) is left without an end report.
    return sent && SendSwitch(kFirmwareEnd);
}

bool CFirmwareUpdate::DownloadAppToApp()
{
    const auto fail = [this](std::optional<FirmwareCause> cause = std::nullopt) {
        link_.replied = false;
        return Failed(cause.value_or(link_.opened ? FirmwareCause::silent : FirmwareCause::disconnected));
    };
    link_.replied = false;
    At(FirmwareStep::application_start);
    if (!link_.opened || !application_)
        return fail();
    const FirmwareImage& image = *application_;
    packetnum = static_cast<std::int32_t>(image.blocks);
    // The hub may be back from the boot loader stage under another handle.
    link_.GetVantorHandle();
    At(FirmwareStep::application_switch);
    if (link_.rev != kApplicationLoaderRelease && (!SendSwitch(kFirmwarePrepareApplication) || !RestartPause()))
        return fail();

    for (int restarts = 0;; ++restarts) {
        At(FirmwareStep::application_start, 0, image.blocks);
        if (!StartReport(image))
            return fail();
        const auto first = AwaitStart();
        if (!first || !SendBlocks(image, *first, false))
            return fail();
        const Pass pass = ReadBack(image);
        if (pass == Pass::failed)
            return fail();
        if (pass == Pass::done)
            break;
        // A block differs: the whole image goes again, from the start report.
        if (restarts == kMismatchRestarts)
            return fail(FirmwareCause::mismatch);
    }

    link_.in_report.arg32b = image.blocks;
    progress = image.blocks;
    At(FirmwareStep::application_end);
    if (!SendSwitch(kFirmwareEnd))
        return fail();
    // running last: the dialog offers "Complete" only once the flags its caller reads
    // are final.
    link_.replied = true;
    link_.updating = false;
    running = false;
    return true;
}

// A report sets only the fields it names; the others go as earlier reports left them,
// and the hub ignores them.
template <typename Fill> bool CFirmwareUpdate::Send(std::uint8_t subcommand, Fill fill)
{
    auto report = link_.LockReport();
    link_.out_report.command = kFirmware;
    link_.out_report.subcommand = subcommand;
    fill(link_.out_report);
    return link_.Write().Ok();
}

bool CFirmwareUpdate::SendSwitch(std::uint8_t subcommand)
{
    return Send(subcommand, [](HidData_t&) {});
}

bool CFirmwareUpdate::SendBlock(std::uint8_t subcommand, std::uint32_t n, std::uint32_t b,
                                const FirmwareBlock* block)
{
    return Send(subcommand, [&](HidData_t& out) {
        out.arg16 = kBlockLength;
        out.arg32a = n;
        out.arg32b = b;
        if (block)
            std::memcpy(out.payload, block->data(), block->size());
    });
}

bool CFirmwareUpdate::ReadNext()
{
    // Short waits, so that Stop is seen even while the hub sends nothing at all.
    constexpr std::uint32_t kWaitMs = 10;
    while (!stop_) {
        switch (link_.ReadWithin(kWaitMs)) {
        case CVantor::ReadResult::report:
            // Only the hub's firmware reports move the bar; live input carries other
            // numbers in the same bytes.
            if (link_.in_report.command == kFirmware)
                progress = link_.in_report.arg32b;
            return true;
        case CVantor::ReadResult::failed:
            return false;
        case CVantor::ReadResult::none:
            break;
        }
    }
    return false;
}

bool CFirmwareUpdate::RestartPause()
{
    restarting = true;
    const bool went_on = Pause(kSwitchPauseMs);
    restarting = false;
    return went_on;
}

bool CFirmwareUpdate::Pause(std::uint32_t ms)
{
    Clock& clock = TheClock();
    while (ms > 0 && !stop_) {
        const std::uint32_t slice = std::min(ms, kPauseSliceMs);
        clock.SleepMs(slice);
        ms -= slice;
    }
    return !stop_;
}

bool CFirmwareUpdate::Acknowledged() const
{
    const HidData_t& in = link_.in_report;
    return in.command == kFirmware && in.subcommand == kFirmwareAck && in.arg16 == 0;
}

bool CFirmwareUpdate::StartReport(const FirmwareImage& image)
{
    // Linux keeps only 64 reports per handle and drops newer ones: after a pause the
    // queue is full of old live input, and the acknowledgement would be lost. A link
    // that failed meanwhile shows in the start report's own write.
    link_.Drain();
    const auto fill = [&](HidData_t& out) {
        out.arg32a = image.blocks;
        out.arg32b = image.length;
    };
    if (Send(kFirmwareStart, fill))
        return true;
    // The hub may have come back under a new handle; the two further tries are sent
    // blind, and the acknowledgement decides.
    link_.GetVantorHandle();
    link_.Write();
    if (!Pause(kStartRetryPauseMs))
        return false;
    link_.Write();
    return true;
}

std::optional<std::uint32_t> CFirmwareUpdate::AwaitStart()
{
    for (int i = 0; i < kStartReports; ++i) {
        if (!ReadNext())
            return std::nullopt;
        if (Acknowledged()) {
            link_.replied = true;
            return std::uint32_t{link_.in_report.arg32b};
        }
    }
    return std::nullopt;
}

// The hub asks for each block by number and ends by asking for one past the last
// block. pass_over: a block the hub does not acknowledge is passed over (boot loader
// stage); else it is sent again.
bool CFirmwareUpdate::SendBlocks(const FirmwareImage& image, std::uint32_t b, bool pass_over)
{
    const std::uint32_t n = image.blocks;
    const std::uint64_t most_sends = std::uint64_t{kDataSendsPerBlock} * (n + 1);
    std::uint64_t sends = 0;
    int unanswered = 0;
    // The test is on the block to send: while the hub is silent the last report read
    // is some other report, whose numbers mean nothing here.
    while (b <= n) {
        if (++sends > most_sends)
            return false;
        link_.replied = false;
        At(pass_over ? FirmwareStep::boot_loader_data : FirmwareStep::application_data, b, n);
        const FirmwareBlock block = image.Block(b);
        if (!SendBlock(kFirmwareData, n, b, &block))
            return false;
        bool acknowledged = false;
        for (int i = 0; i < kAnswerReports && !acknowledged; ++i) {
            if (!ReadNext())
                return false;
            acknowledged = Acknowledged();
            if (!acknowledged && !Pause(kUnansweredPauseMs))
                return false;
        }
        if (acknowledged) {
            b = link_.in_report.arg32b;
            link_.replied = true;
            unanswered = 0;
        } else if (pass_over) {
            ++b;
        } else if (++unanswered == kBlockSends) {
            return false;
        }
    }
    return true;
}

CFirmwareUpdate::Pass CFirmwareUpdate::ReadBack(const FirmwareImage& image)
{
    link_.in_report.arg32b = 0;
    progress = 0;
    // The hub answers read-back requests for its first 868 blocks only, whatever the
    // image's length.
    for (std::uint32_t b = 0; b < kReadBackBlocks; ++b) {
        At(FirmwareStep::read_back, b, kReadBackBlocks);
        bool answered = false;
        for (int request = 0; !answered; ++request) {
            if (request == kReadBackRequests)
                return Pass::failed;
            if (!SendBlock(kFirmwareReadBack, image.blocks, b, nullptr))
                return Pass::failed;
            for (int i = 0; i < kAnswerReports && !answered; ++i) {
                if (!ReadNext())
                    return Pass::failed;
                const HidData_t& in = link_.in_report;
                answered = in.command == kFirmware && in.subcommand == kFirmwareReadBackData && in.arg32b == b;
                if (!answered && !Pause(kUnansweredPauseMs))
                    return Pass::failed;
            }
        }
        const FirmwareBlock want = image.Block(b);
        if (!std::equal(want.begin(), want.end(), link_.in_report.payload))
            return Pass::mismatch;
    }
    return Pass::done;
}
