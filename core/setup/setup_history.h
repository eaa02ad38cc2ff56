#pragma once
// The history of a hub's setups, kept so that no setup is ever lost: a reset hub, a Load
// cut short or a firmware update's reset adds an entry beside the ones before and never
// writes over them. Each hub has a folder of its own in the history folder, named after
// its identification ("history-2A01", or "history" for a hub that does not answer), and
// each entry is a setup file there whose name says when it was kept, what made it and how
// many settings differ from the entry before it:
//
//     history-2A01/20270103-114810-250-read-12.json
//
// so a listing needs no file opened. The studio and vantorctl share the folder.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/image/flash.h"
#include "core/setup/setup_file.h"

// What made an entry.
enum class HistoryCause {
    // A complete read of the hub.
    read,
    // The user's edits in the studio.
    edits,
    // Kept before a Load sent anything.
    load,
    // Kept before a firmware update's reset.
    firmware,
    // A setup restored from the history.
    restore,
};

// "read", "edits", "load", "firmware", "restore": the word in the file name.
std::string_view HistoryCauseName(HistoryCause cause);

using HistoryClock = std::chrono::system_clock;

// Every hub keeps its last kHistoryEntries entries, and besides them the newest entry of
// each of the last kHistoryDays days, so a week of busy tuning cannot push out the setup
// of the month before.
inline constexpr std::size_t kHistoryEntries = 50;
inline constexpr int kHistoryDays = 30;
// A hub that connects with more settings than this changed from its newest entry, or
// with its factory settings, is offered that entry back.
inline constexpr int kHistoryOfferDifferences = 5;

struct HistoryEntry {
    HistoryClock::time_point when;
    HistoryCause cause;
    // Settings that differ from the entry before; the first entry of a hub counts those
    // that differ from the factory settings.
    int differences;
    std::filesystem::path file;
};

// The history folder of a user: $XDG_DATA_HOME, or ~/.local/share without it, then the
// studio's own folder and "setups", as Qt's AppDataLocation gives it to the studio.
// `xdg_data_home` and `home` are those variables, null when unset.
std::filesystem::path SetupHistoryFolder(const char* xdg_data_home, const char* home);
// The same from this process's environment; on Windows %APPDATA%, as Qt gives it there.
std::filesystem::path SetupHistoryFolder();
// The studio's folder name under the data folder: its program name.
inline constexpr const char* kStudioDataName = "vantor_studio";

// The folder of one hub's entries in `folder`.
std::filesystem::path HubHistoryFolder(const std::filesystem::path& folder, std::optional<std::uint16_t> identity);

// How many of the settings a setup carries differ between a and b.
int Differences(const SVantor_Flash& a, const SVantor_Flash& b);

// Whether `image` holds the factory settings in every setting a read brings back: what
// a hub holds after its reset, whatever the studio kept of the settings no read returns.
bool HoldsFactorySettings(const SVantor_Flash& image);

// Whether a hub holding `held` should be offered `newest` back: it holds its factory
// settings where the entry does not, or more than kHistoryOfferDifferences settings
// differ.
bool FarFromNewest(const SVantor_Flash& held, const SVantor_Flash& newest);

// A hub's entries, newest first; files that are no entry are left out.
std::vector<HistoryEntry> ListHistory(const std::filesystem::path& folder, std::optional<std::uint16_t> identity);

// The newest entry of a hub, empty when it has none.
std::optional<HistoryEntry> NewestEntry(const std::filesystem::path& folder,
                                        std::optional<std::uint16_t> identity);

// The entry's setup over `base` (ReadSetup), or why it cannot be used.
SetupRead LoadEntry(const HistoryEntry& entry, const SVantor_Flash& base);

// Why an entry could not be kept, as data for the studio and vantorctl to word.
struct HistoryProblem {
    enum class Kind {
        none,
        folder_not_made,     // the hub's folder
        entry_not_written,   // the entry's file
        backup_not_renamed,  // an old backup file, folded in but not renamed
    };
    Kind kind = Kind::none;
    std::filesystem::path file;
    // The system's words for it; may be empty for an entry not written.
    std::string system;

    bool operator==(const HistoryProblem&) const = default;
};

// The problem's fields for the log and a failing test: "folder_not_made
// /home/x/history-2A01 (Permission denied)".
std::ostream& operator<<(std::ostream& out, const HistoryProblem& problem);

struct HistoryRecord {
    // The entry written; empty when nothing was written.
    std::optional<HistoryEntry> written;
    // Nothing was written because the newest entry holds the same setup.
    bool same_as_newest = false;
    // Why the entry could not be written; none on success.
    HistoryProblem error;
};

// Adds `image` as the hub's newest entry at `now`, unless the newest entry already holds
// the same settings, then trims the hub's entries to the limits. `release` is the hub's
// firmware release, kept in the file for information, as is the owner's name the image
// carries. The hub's old backup files are folded in first (FoldInOldBackups).
HistoryRecord RecordSetup(const std::filesystem::path& folder, std::optional<std::uint16_t> identity,
                          HistoryCause cause, const SVantor_Flash& image, std::int32_t release,
                          HistoryClock::time_point now);

// The single backup of the studio before the history ("last-setup-2A01.json") and the
// setup it kept from before a firmware update ("previous-setup-2A01.json") become the
// hub's entries, at the times the files were written, and are renamed with ".folded"
// added, so they are folded once. Returns why that failed, or none.
HistoryProblem FoldInOldBackups(const std::filesystem::path& folder, std::optional<std::uint16_t> identity);
