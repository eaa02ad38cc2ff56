#pragma once
// The library: named setups the user keeps ("Car 12 - Spa wet"), each with a note, the
// time it was saved and the hub it came from, in a folder beside the history of setups.
// Each entry is a setup file (vantorctl import reads it) whose "library" object holds
// the name, the note and the hub:
//
//     library/Car 12 - Spa wet.json
//
// Names are free text; the file's name is made from the name but is never a path the
// name can steer, and two entries may share a name (the second file gets "-2").
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/image/flash.h"
#include "core/setup/setup_file.h"

struct LibraryEntry {
    std::string name;
    std::string note;
    // The setup file's time of saving, "2027-01-03T11:48:10Z".
    std::string saved;
    // The hub it was saved from; empty for a file imported, or a hub that did not answer.
    std::optional<std::uint16_t> hub;
    std::filesystem::path file;

    bool operator==(const LibraryEntry&) const = default;
};

// The library's folder in the history folder `setups` (SetupHistoryFolder).
std::filesystem::path SetupLibraryFolder(const std::filesystem::path& setups);

// The longest file name stem made from a name, in bytes.
inline constexpr std::size_t kLibraryStemBytes = 64;

// A file name stem for `name`: no separators, no characters Windows refuses or control
// characters (each becomes "_"), no dots or spaces at either end, no name Windows keeps
// for a device (CON, NUL, COM1, ..., with any extension), at most kLibraryStemBytes of
// UTF-8 cut at a character boundary; "setup" for a name that leaves nothing.
std::string SafeFileStem(std::string_view name);

// Every entry, by name, then by file; files that are no entry are left out.
std::vector<LibraryEntry> ListLibrary(const std::filesystem::path& library);

// Why the library could not do something, as data for the studio and vantorctl to word.
struct LibraryProblem {
    enum class Kind {
        none,
        not_written,   // `file`
        not_removed,   // `file`, `system`
        refused,       // the setup in `file` was refused for `setup`
        no_folder,     // the folder of `file` does not exist
        not_exported,  // `file`
    };
    Kind kind = Kind::none;
    std::filesystem::path file{};
    std::string system{};
    SetupProblem setup{};

    bool operator==(const LibraryProblem&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LibraryProblem& problem);

struct LibraryResult {
    // The entry as it now is; empty on failure.
    std::optional<LibraryEntry> entry;
    LibraryProblem error;
};

// What an entry holds besides its setup.
struct LibraryLabel {
    std::string name;
    std::string note;
    std::optional<std::uint16_t> hub;
};

// A new entry holding `image`'s settings; `release` and `saved` as SetupText takes them.
LibraryResult SaveToLibrary(const std::filesystem::path& library, const LibraryLabel& label,
                            const SVantor_Flash& image, std::int32_t release, const std::string& saved);
// The entry in `file` holding `image`'s settings from now on, under its own name, note
// and hub, written over it in place; `release` and `saved` as SetupText takes them.
LibraryResult ResaveEntry(const std::filesystem::path& file, const SVantor_Flash& image, std::int32_t release,
                          const std::string& saved);
// The entry under a new name and note. It keeps its file when the new name makes the
// same file name, else moves to a free file named after it; nothing changes on failure.
LibraryResult RenameEntry(const std::filesystem::path& library, const LibraryEntry& entry, const std::string& name,
                          const std::string& note);
// A copy of the entry under `name`, in a file of its own.
LibraryResult DuplicateEntry(const std::filesystem::path& library, const LibraryEntry& entry,
                             const std::string& name);
LibraryProblem DeleteEntry(const LibraryEntry& entry);
// A setup file taken into the library as a new entry, checked first (LoadSetupFile over
// `base`); the file's owner and settings as it writes them.
LibraryResult ImportIntoLibrary(const std::filesystem::path& library, const std::filesystem::path& file,
                                const LibraryLabel& label, const SVantor_Flash& base);
// The entry's setup written to `file` as a setup file, without the library's label. A
// folder that does not exist is refused, never made: a typing slip would scatter files.
LibraryProblem ExportEntry(const LibraryEntry& entry, const std::filesystem::path& file);

// The entry's setup over `base`, or why it cannot be used.
SetupRead LoadLibraryEntry(const LibraryEntry& entry, const SVantor_Flash& base);

// "Spa wet.json": the file name an export of `name` is offered under.
std::string ExportFileName(std::string_view name);

// The entries named `name`, in the order of ListLibrary.
std::vector<LibraryEntry> EntriesNamed(const std::filesystem::path& library, std::string_view name);
