/*
 * Keeps a hub's past setups as one file each in a folder of its own. The file name carries the
 * time, cause and number of differences, so listing a history means reading names and opening
 * nothing. RecordSetup is the way in: it folds in old backup files, compares the image with the
 * newest entry, writes a new one if it differs, and then trims. The folder is the only state, and
 * it is listed afresh at each step.
 */
#include "core/setup/setup_history.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <span>
#include <system_error>

#include "core/colour/block_file.h"
#include "core/edit/setup_items.h"
#include "core/setup/hub_identity.h"
#include "core/setup/setup_store.h"

#ifdef _WIN32
#include <shlobj.h>

// The C library's name for the inverse of gmtime.
#define timegm _mkgmtime
#endif

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// CauseNamed searches this list, so a cause left out of it could be written but its entries would
// not be listed again.
constexpr HistoryCause kCauses[] = {HistoryCause::read, HistoryCause::edits, HistoryCause::load,
                                    HistoryCause::firmware, HistoryCause::restore};

std::optional<HistoryCause> CauseNamed(std::string_view name)
{
    for (const HistoryCause cause : kCauses) {
        if (HistoryCauseName(cause) == name)
            return cause;
    }
    return std::nullopt;
}

// Three differences by edits at 11:48:10.250 UTC on 2027-01-03 give
// "20270103-114810-250-edits-3.json". The fixed widths make names sort by time, and EntryOf must
// be able to read whatever is written here.
std::string EntryName(HistoryClock::time_point when, HistoryCause cause, int differences)
{
    // Seconds and milliseconds both come from this one rounded-down time, so they cannot disagree.
    const auto stamp = std::chrono::floor<milliseconds>(when);
    const std::time_t seconds = HistoryClock::to_time_t(std::chrono::floor<std::chrono::seconds>(stamp));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d-%s-%d.json", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(stamp.time_since_epoch().count() % 1000),
                  std::string(HistoryCauseName(cause)).c_str(), differences);
    return text;
}

// The reverse of EntryName; a file whose name does not fit is no entry. The cause is read as at
// most 15 small letters, which limits what HistoryCauseName may return.
std::optional<HistoryEntry> EntryOf(const fs::path& file)
{
    const std::string name = file.filename().string();
    std::tm utc{};
    int millis = 0;
    char cause[16] = {};
    int differences = 0;
    int end = 0;
    // %n does not count among the nine values. It stores where the match ended, and that must be
    // the end of the name: "....json.folded" stops short, and without ".json" `end` stays 0.
    if (std::sscanf(name.c_str(), "%4d%2d%2d-%2d%2d%2d-%3d-%15[a-z]-%d.json%n", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &millis, cause, &differences,
                    &end) != 9 ||
        static_cast<std::size_t>(end) != name.size() || differences < 0)
        return std::nullopt;
    const std::optional<HistoryCause> made = CauseNamed(cause);
    if (!made)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2027 and 01 become 127 and 0. timegm
    // then reads the fields as UTC, as EntryName wrote them.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    const auto when = HistoryClock::from_time_t(timegm(&utc)) + milliseconds(millis);
    return HistoryEntry{when, *made, differences, file};
}

// The newest entry's settings, or the factory settings for a hub without entries: what a
// new entry is compared with.
SVantor_Flash Before(const std::optional<HistoryEntry>& newest, const SVantor_Flash& base)
{
    if (newest) {
        const SetupRead read = LoadEntry(*newest, base);
        // An entry that cannot be read falls through to the factory settings as well, and the
        // differences are then counted from those.
        if (read.image)
            return *read.image;
    }
    return DefaultFlash();
}

// "2027-01-03T11:48:10Z", the time of saving a setup file holds.
std::string SavedStamp(HistoryClock::time_point when)
{
    const std::time_t seconds = HistoryClock::to_time_t(std::chrono::floor<std::chrono::seconds>(when));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char saved[32];
    std::strftime(saved, sizeof saved, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return saved;
}

// Whether `entry` holds the very text `image` would be kept as. A hub may hold a value
// the checks refuse (a brightness below its floor), and such an entry cannot be read
// back to compare settings; its text still tells a read of the same hub again.
bool SameText(const HistoryEntry& entry, const SVantor_Flash& image, std::int32_t release)
{
    // RecordSetup stamps the text with the same time that goes into the name, so the text can be
    // rebuilt from `entry.when`. The release is part of the text too: another firmware release
    // makes it differ.
    const std::string want = SetupText(image, release, SavedStamp(entry.when));
    // One byte more than wanted, so that a longer file can be told from an equal one by the size
    // read.
    std::string text(want.size() + 1, '\0');
    const std::size_t size = ReadBlockFile(entry.file, std::as_writable_bytes(std::span(text)));
    return size == want.size() && text.compare(0, size, want) == 0;
}

// Two entries kept in the same millisecond would be listed in no sure order: the later
// one moves on.
fs::path FreeName(const std::vector<HistoryEntry>& entries, const fs::path& hub, HistoryClock::time_point& when,
                  HistoryCause cause, int differences)
{
    // `when` is changed for the caller as well, who needs the moved time for the text and the
    // record. With entries at .250 and .251, a new one at .250 ends up at .252, whatever the
    // causes.
    when = std::chrono::floor<milliseconds>(when);
    while (
        std::any_of(entries.begin(), entries.end(), [&](const HistoryEntry& entry) { return entry.when == when; }))
        when += milliseconds(1);
    return hub / EntryName(when, cause, differences);
}

HistoryProblem WriteEntry(const fs::path& file, const std::string& text)
{
    // Cleared so that the words returned below belong to this write, or are empty when it left no
    // error.
    errno = 0;
    if (WriteBlockFile(file, std::as_bytes(std::span(text))))
        return {};
    return {HistoryProblem::Kind::entry_not_written, file, errno != 0 ? std::strerror(errno) : std::string()};
}

// An entry stays if it is among the newest kHistoryEntries or is the newest of one of the last
// kHistoryDays days. The two rules are joined, so a busy day cannot push out the entries of the
// days before.
void Trim(const fs::path& folder, std::optional<std::uint16_t> identity, HistoryClock::time_point now)
{
    const std::vector<HistoryEntry> entries = ListHistory(folder, identity);
    std::vector<bool> keep(entries.size(), false);
    for (std::size_t at = 0; at < entries.size() && at < kHistoryEntries; ++at)
        keep[at] = true;
    // Days start at midnight UTC, not local time, and day 0 below is today.
    const auto today = std::chrono::floor<std::chrono::days>(now);
    for (int day = 0; day < kHistoryDays; ++day) {
        const auto start = today - std::chrono::days(day);
        // Newest first, so the first entry of the day is its newest.
        const auto newest = std::find_if(entries.begin(), entries.end(), [&](const HistoryEntry& entry) {
            return entry.when >= start && entry.when < start + std::chrono::days(1);
        });
        if (newest != entries.end())
            keep[static_cast<std::size_t>(newest - entries.begin())] = true;
    }
    // Files are removed only after both rules have marked what to keep.
    for (std::size_t at = 0; at < entries.size(); ++at) {
        // An entry that cannot be removed only stays longer than it had to.
        std::error_code error;
        if (!keep[at])
            fs::remove(entries[at].file, error);
    }
}

// Reads an old backup file whole; empty when it is missing or not a setup.
std::optional<std::string> OldBackupText(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // Checked before the buffer is made, so a huge file is never given memory.
    if (error || size > kSetupFileLimit)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    // A read shorter than the size just asked for means the text is not whole, and it is not used.
    if (ReadBlockFile(file, std::as_writable_bytes(std::span(text))) != text.size())
        return std::nullopt;
    if (!ReadSetup(text, DefaultFlash()).image)
        return std::nullopt;
    return text;
}

HistoryProblem HubFolderProblem(const fs::path& hub)
{
    std::error_code error;
    // A folder that already exists is no error here, so this may be called before every write.
    fs::create_directories(hub, error);
    if (!error)
        return {};
    return {HistoryProblem::Kind::folder_not_made, hub, error.message()};
}

// Adds an old backup's text as an entry at the time the file was written, unless the
// newest entry holds the same settings.
HistoryProblem AddOldBackup(const fs::path& folder, std::optional<std::uint16_t> identity, const fs::path& file,
                            HistoryCause cause, const std::string& text)
{
    // Taken without a check, so `text` must be one that OldBackupText has accepted.
    const SVantor_Flash setup = *ReadSetup(text, DefaultFlash()).image;
    const std::optional<HistoryEntry> newest = NewestEntry(folder, identity);
    // The setup is its own base for the comparison: whatever the newest entry's file does not
    // supply is then equal on both sides and is not counted.
    const int differences = Differences(setup, Before(newest, setup));
    if (newest && differences == 0)
        return {};
    const fs::path hub = HubHistoryFolder(folder, identity);
    if (HistoryProblem problem = HubFolderProblem(hub); problem.kind != HistoryProblem::Kind::none)
        return problem;
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    // File times run on a clock of their own, so the time is converted to the system clock. If it
    // cannot be read, the entry is dated now.
    HistoryClock::time_point when = error
        ? HistoryClock::now()
        : std::chrono::time_point_cast<HistoryClock::duration>(fs::file_time_type::clock::to_sys(written));
    return WriteEntry(FreeName(ListHistory(folder, identity), hub, when, cause, differences), text);
}

}  // namespace

std::string_view HistoryCauseName(HistoryCause cause)
{
    // These words are part of the file names on disk. If one is changed, EntryOf no longer knows
    // the entries already kept under it.
    switch (cause) {
    case HistoryCause::read:
        return "read";
    case HistoryCause::edits:
        return "edits";
    case HistoryCause::load:
        return "load";
    case HistoryCause::firmware:
        return "firmware";
    case HistoryCause::restore:
        return "restore";
    }
    return "read";
}

std::filesystem::path SetupHistoryFolder(const char* xdg_data_home, const char* home)
{
    fs::path data;
    // A variable that is set but empty counts as not set. With only a home of /home/u, the data
    // folder is /home/u/.local/share.
    if (xdg_data_home && *xdg_data_home)
        data = xdg_data_home;
    else
        // Qt takes the root folder for a missing home, and so does the tool.
        data = fs::path(home && *home ? home : "/") / ".local/share";
    return data / kStudioDataName / "setups";
}

std::filesystem::path SetupHistoryFolder()
{
#ifdef _WIN32
    // Qt's AppDataLocation there: the user's roaming application data, %APPDATA%.
    wchar_t* roaming = nullptr;
    fs::path data;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming) == S_OK)
        data = roaming;
    // The string has to be freed whether or not the call succeeded, and only after `data` has
    // copied it.
    CoTaskMemFree(roaming);
    return data / kStudioDataName / "setups";
#else
    return SetupHistoryFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

std::filesystem::path HubHistoryFolder(const std::filesystem::path& folder, std::optional<std::uint16_t> identity)
{
    std::string name = "history";
    if (identity) {
        // Identity 0x1A2B gives "history-1A2B" and 0x2B gives "history-002B". Hubs without an
        // identity share plain "history".
        char hex[8];
        std::snprintf(hex, sizeof hex, "-%04X", unsigned{*identity});
        name += hex;
    }
    return folder / name;
}

int Differences(const SVantor_Flash& a, const SVantor_Flash& b)
{
    int count = 0;
    // Counts settings, not bytes: an item with several changed bytes counts once, and bytes
    // outside the items do not count.
    for (const SetupItem& item : SetupItems()) {
        if (std::memcmp(ImageBytes(a) + item.offset, ImageBytes(b) + item.offset, item.size) != 0)
            ++count;
    }
    return count;
}

bool HoldsFactorySettings(const SVantor_Flash& image)
{
    return DifferingItems(image, DefaultFlash()).empty();
}

bool FarFromNewest(const SVantor_Flash& held, const SVantor_Flash& newest)
{
    // A hub back at factory settings is far from any other setup, even if only one or two settings
    // had been changed. Otherwise it takes more than kHistoryOfferDifferences; exactly that many
    // is not far.
    if (HoldsFactorySettings(held) && !HoldsFactorySettings(newest))
        return true;
    return Differences(held, newest) > kHistoryOfferDifferences;
}

std::vector<HistoryEntry> ListHistory(const std::filesystem::path& folder, std::optional<std::uint16_t> identity)
{
    std::vector<HistoryEntry> entries;
    std::error_code error;
    // A folder that does not exist sets `error` and gives an empty list. Stepping with increment
    // keeps a failure midway from throwing, and the entries found so far are returned.
    for (fs::directory_iterator it(HubHistoryFolder(folder, identity), error), end; !error && it != end;
         it.increment(error)) {
        if (std::optional<HistoryEntry> entry = EntryOf(it->path()))
            entries.push_back(std::move(*entry));
    }
    std::sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
        // Newest first, which NewestEntry and Trim rely on. Equal times fall back to the file
        // name, so the order is always the same.
        return a.when != b.when ? a.when > b.when : a.file > b.file;
    });
    return entries;
}

std::optional<HistoryEntry> NewestEntry(const std::filesystem::path& folder, std::optional<std::uint16_t> identity)
{
    std::vector<HistoryEntry> entries = ListHistory(folder, identity);
    if (entries.empty())
        return std::nullopt;
    return std::move(entries.front());
}

SetupRead LoadEntry(const HistoryEntry& entry, const SVantor_Flash& base)
{
    return LoadSetupFile(entry.file, base);
}

HistoryRecord RecordSetup(const std::filesystem::path& folder, std::optional<std::uint16_t> identity,
                          HistoryCause cause, const SVantor_Flash& image, std::int32_t release,
                          HistoryClock::time_point now)
{
    HistoryRecord record;
    // Comes before the newest entry is looked up, because a folded backup may become the newest.
    // If folding fails, nothing is recorded.
    record.error = FoldInOldBackups(folder, identity);
    if (record.error.kind != HistoryProblem::Kind::none)
        return record;
    const std::optional<HistoryEntry> newest = NewestEntry(folder, identity);
    const int differences = Differences(image, Before(newest, image));
    // A hub's first setup is kept even when it equals the factory settings: there are 0
    // differences then, but no newest entry either.
    if (newest && (differences == 0 || SameText(*newest, image, release))) {
        record.same_as_newest = true;
        return record;
    }
    const fs::path hub = HubHistoryFolder(folder, identity);
    record.error = HubFolderProblem(hub);
    if (record.error.kind != HistoryProblem::Kind::none)
        return record;
    HistoryClock::time_point when = now;
    const fs::path file = FreeName(ListHistory(folder, identity), hub, when, cause, differences);
    // Stamped with `when` as FreeName left it, not with `now`, so FreeName has to run first.
    record.error = WriteEntry(file, SetupText(image, release, SavedStamp(when)));
    if (record.error.kind != HistoryProblem::Kind::none)
        return record;
    record.written = HistoryEntry{when, cause, differences, file};
    // Only after the new entry is written, so a failed write costs no old one.
    Trim(folder, identity, now);
    return record;
}

HistoryProblem FoldInOldBackups(const std::filesystem::path& folder, std::optional<std::uint16_t> identity)
{
    // The setup kept from before an update is the older of the two.
    const std::pair<fs::path, HistoryCause> old_files[] = {
        {folder / PreviousBackupFileName(identity), HistoryCause::firmware},
        {folder / BackupFileName(identity), HistoryCause::read},
    };
    for (const auto& [file, cause] : old_files) {
        std::error_code error;
        // The usual case once the backups have been folded in: the files are gone and nothing is
        // done.
        if (!fs::is_regular_file(file, error))
            continue;
        if (const std::optional<std::string> text = OldBackupText(file)) {
            // On a failure this returns before the rename, so the backup keeps its name and is
            // tried again next time.
            HistoryProblem failure = AddOldBackup(folder, identity, file, cause, *text);
            if (failure.kind != HistoryProblem::Kind::none)
                return failure;
        }
        // A file that is no setup is set aside too, so it is not tried at every read.
        fs::rename(file, fs::path(file) += ".folded", error);
        if (error)
            return {HistoryProblem::Kind::backup_not_renamed, file, error.message()};
    }
    return {};
}

std::ostream& operator<<(std::ostream& out, const HistoryProblem& problem)
{
    static constexpr const char* kKinds[] = {"none", "folder_not_made", "entry_not_written", "backup_not_renamed"};
    static_assert(std::size(kKinds) == static_cast<std::size_t>(HistoryProblem::Kind::backup_not_renamed) + 1);
    out << kKinds[static_cast<std::size_t>(problem.kind)];
    if (!problem.file.empty())
        out << " " << problem.file.string();
    if (!problem.system.empty())
        out << " (" << problem.system << ")";
    return out;
}
