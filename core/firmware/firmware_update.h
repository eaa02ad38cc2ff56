#pragma once
// The firmware update of the hub over command group 16: for hubs that need it a new boot
// loader first, then the application, which is read back block by block.
//
// The hub paces the transfer. The studio sends the block the hub asks for, and each wait
// counts the hub's reports, not time; every pause goes through TheClock(), so tests run
// the whole procedure, 5-second pauses included, under a ManualClock.
//
// Typical use, by the firmware dialog:
//     CFirmwareUpdate update(vantor, folder_of_the_files);
//     if (const auto error = update.Prepare()) ... show it, nothing was sent;
//     else on a thread of its own: update.RunUntilDone();
//     the dialog polls update.phase, update.running, update.packetnum and update.progress,
//     reads update.Failure() once the phase says failed, and calls Retry() or Stop().
//
// What the caller of the dialog relies on: after a completed update `replied` is set and
// `updating` is clear; after a failed one `replied` is clear and `updating` unchanged.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "core/device/vantor.h"
#include "core/firmware/firmware_check.h"
#include "core/firmware/firmware_image.h"

// Subcommands of group 16.
inline constexpr std::uint8_t kFirmwareStart = 1;
inline constexpr std::uint8_t kFirmwareAck = 2;
inline constexpr std::uint8_t kFirmwareData = 3;
inline constexpr std::uint8_t kFirmwareEnd = 4;
inline constexpr std::uint8_t kFirmwareReadBack = 5;
inline constexpr std::uint8_t kFirmwareReadBackData = 6;
inline constexpr std::uint8_t kFirmwarePrepareApplication = 7;

inline constexpr char kBootLoaderFile[] = "can_boot_2.bin";
inline constexpr char kApplicationFile[] = "can_2.bin";

// Releases that get a new boot loader before the application.
bool NeedsBootLoader(std::int32_t rev);

// Where a procedure that failed stopped, in the hub's own block numbers.
enum class FirmwareStep {
    files,               // a file needed after the hub came back cannot be sent
    boot_loader_switch,  // the end report that restarts the hub into its boot loader
    boot_loader_start,
    boot_loader_data,
    application_switch,  // 16/7, which restarts the hub ready for the application
    application_start,
    application_data,
    read_back,
    application_end,
};
enum class FirmwareCause {
    disconnected,  // a read or write failed: the link is closed
    silent,        // the hub kept sending other reports, or nothing, past a limit
    mismatch,      // the read-back kept differing from the image
};
struct FirmwareFailure {
    FirmwareStep step;
    FirmwareCause cause;
    std::uint32_t block = 0;
    std::uint32_t blocks = 0;
    std::optional<FirmwareFileError> file;
};

// What the dialog names while an attempt runs: its two stages, then the check of what
// the hub holds.
enum class FirmwareStage { boot_loader, application, checking };
// The stage a step belongs to; a file step belongs to none and keeps the stage before.
std::optional<FirmwareStage> StageOf(FirmwareStep step);
// Whether a step goes block by block, so that its failure names the block it stopped at.
bool CountsBlocks(FirmwareStep step);

// What the dialog shows while the procedure runs its course.
enum class FirmwarePhase {
    transferring,
    failed_hub_away,  // failed; the hub is not there to try again
    failed,           // failed; the hub is there, ready for Retry
    completed,
};

// Width of the progress fill, 305 pixels when full: 305 x block / n in unsigned 32-bit
// arithmetic, never wider than the bar.
std::uint32_t ProgressFillWidth(std::uint32_t block, std::int32_t packetnum);
// The same progress in whole percent, rounded down, at most 100.
std::uint32_t ProgressPercent(std::uint32_t block, std::int32_t packetnum);

class CFirmwareUpdate {
public:
    // Pauses of the procedure, in milliseconds.
    static constexpr std::uint32_t kSwitchPauseMs = 5000;  // after 16/4 or 16/7, and between the stages
    static constexpr std::uint32_t kStartRetryPauseMs = 20;
    static constexpr std::uint32_t kUnansweredPauseMs = 1;  // after each report that is not the answer
    // A long pause is slept in slices of this length, so that Stop ends it soon.
    static constexpr std::uint32_t kPauseSliceMs = 50;
    // Reports read while waiting for an answer.
    static constexpr int kStartReports = 1000;
    static constexpr int kAnswerReports = 100;
    // The hub keeps sending reports while it ignores the studio, so each retry of the
    // application stage has a limit; a working hub never comes near one.
    static constexpr int kBlockSends = 10;        // the same block, each time unacknowledged
    static constexpr int kDataSendsPerBlock = 4;  // data reports in one pass, per block of the image
    static constexpr int kReadBackRequests = 10;  // the same read-back request, each time unanswered
    static constexpr int kMismatchRestarts = 5;   // transfers started again after a read-back mismatch
    // Blocks read back, whatever the image's length: what the hub answers read-back
    // requests for. Blocks past them in a longer image are not verified.
    static constexpr std::uint32_t kReadBackBlocks = 868;
    // After a failure, how often the hub is looked for while it is away.
    static constexpr std::uint32_t kLookForHubMs = 250;

    // `files` is the folder holding the two firmware files under their own names.
    CFirmwareUpdate(CVantor& link, const std::filesystem::path& files);
    // The two files wherever they are, named as the user named them.
    CFirmwareUpdate(CVantor& link, std::filesystem::path boot_loader_file, std::filesystem::path application_file);
    CFirmwareUpdate(const CFirmwareUpdate&) = delete;
    CFirmwareUpdate& operator=(const CFirmwareUpdate&) = delete;

    // Loads the files the hub's release calls for and checks them (CheckFirmwareFiles).
    // Sends nothing; on a problem returns it, and FirmwareUpdate would refuse to start.
    std::optional<FirmwareFileError> Prepare();
    // What the last Prepare that succeeded read, in the order the files go out; empty
    // after one that failed. Belongs to the thread that calls Prepare.
    const std::vector<FirmwareFileFacts>& Files() const { return files_; }

    // The whole procedure; runs on a thread of its own. Holds the hub for its whole
    // length (CVantor::TakeHub). True when the update completed.
    bool FirmwareUpdate();
    // The boot loader stage; true when the hub took the whole image.
    bool DownLoadCheckBootToApp();
    // The application stage, with its read-back; true on success (the flags are set).
    bool DownloadAppToApp();

    // Holds the hub and runs FirmwareUpdate until it completes or Stop. After a failure
    // it looks for the hub until it is there again, and waits for Retry, which runs the
    // whole procedure again from its first step. Runs on a thread of its own.
    void RunUntilDone();
    // Asks RunUntilDone, in phase `failed`, for another attempt. Until it has begun,
    // RetryPending() holds and `phase` still tells of the attempt before.
    void Retry() { retry_ = true; }
    bool RetryPending() const { return retry_; }
    // Why the last attempt failed; read once `phase` says failed, on any thread.
    FirmwareFailure Failure() const;

    // Makes a running procedure give up at its next read or pause (the dialog closes).
    void Stop() { stop_ = true; }

    std::atomic<FirmwarePhase> phase{FirmwarePhase::transferring};
    // Set until the application stage has succeeded.
    std::atomic<bool> running{true};
    // Block count n of the stage being transferred.
    std::atomic<std::int32_t> packetnum{1024};
    // Block number of the hub's last firmware report: where the progress bar stands.
    std::atomic<std::uint32_t> progress{0};
    // While the hub restarts after a switch report or between the stages: the bar stands
    // still then.
    std::atomic<bool> restarting{false};
    // The stage the attempt has reached, for the dialog to name.
    std::atomic<FirmwareStage> stage{FirmwareStage::boot_loader};

private:
    enum class Pass { done, failed, mismatch };

    template <typename Fill> bool Send(std::uint8_t subcommand, Fill fill);
    // Names only command and subcommand.
    bool SendSwitch(std::uint8_t subcommand);
    // A data report (with the block) or a read-back request (without).
    bool SendBlock(std::uint8_t subcommand, std::uint32_t n, std::uint32_t b, const FirmwareBlock* block);
    // Reads the hub's next report into in_report; false when the link failed or Stop.
    bool ReadNext();
    bool Pause(std::uint32_t ms);
    // The pause of a restart, told through `restarting`.
    bool RestartPause();
    bool Acknowledged() const;
    // Steps 5 to 8 of a stage: start report, acknowledgement, data blocks. Leaves the
    // stage at the end report.
    bool StartReport(const FirmwareImage& image);
    std::optional<std::uint32_t> AwaitStart();
    bool SendBlocks(const FirmwareImage& image, std::uint32_t b, bool pass_over);
    Pass ReadBack(const FirmwareImage& image);
    // Marks where the procedure stands, for the failure that may follow.
    void At(FirmwareStep step, std::uint32_t block = 0, std::uint32_t blocks = 0);
    // Records a failure where the procedure stands; false, so a stage can return it.
    bool Failed(FirmwareCause cause);

    CVantor& link_;
    std::filesystem::path boot_loader_file_;
    std::filesystem::path application_file_;
    std::optional<FirmwareImage> boot_loader_;
    std::optional<FirmwareImage> application_;
    std::vector<FirmwareFileFacts> files_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> retry_{false};
    // Where the transfer thread stands; its own.
    FirmwareFailure at_{FirmwareStep::application_start, FirmwareCause::silent, 0, 0, std::nullopt};
    mutable std::mutex failure_mutex_;
    std::optional<FirmwareFailure> failure_;
};
