/*
 * Keeps named hub setups as setup files in one folder, each carrying an extra "library" object
 * with its name, note and, where known, its hub. No index is held in memory: the folder is the
 * only state, and an entry is found again by its path. A save labels the setup's JSON and writes
 * it under a free file name derived from the entry's name. Renaming, duplicating and exporting
 * first check the stored setup whole, while listing only parses the JSON and its label.
 */
#include "core/setup/setup_library.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "core/colour/block_file.h"
#include "core/setup/setup_store.h"

namespace {

namespace fs = std::filesystem;
// Keys keep their order, so an entry reads as the setup file it is.
using json = nlohmann::ordered_json;

// The key that tells an entry from a plain setup file: EntryOf demands it, Labelled replaces it
// and ExportEntry takes it out.
constexpr const char* kLibraryKey = "library";

// Going through u8string fixes the encoding: on Windows a plain std::string would be read in the
// system's code page and garble names outside ASCII.
fs::path FromUtf8(const std::string& name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

// The length of the UTF-8 character `text` starts with, or 0 for a byte that starts none.
std::size_t CharacterSize(std::string_view text)
{
    // Reads the first byte unasked, so `text` must not be empty; SafeFileStem's loop condition
    // sees to that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 lie past U+10FFFF, so
    // they start no character.
    if (lead < 0x80)
        size = 1;
    else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2)
        size = 2;
    else if ((lead & 0xF0) == 0xE0)
        size = 3;
    else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4)
        size = 4;
    if (size == 0 || size > text.size())
        return 0;
    // Each following byte must have the form 10xxxxxx: 0xC3 0xA9 gives 2, but 0xC3 0x28 gives 0.
    for (std::size_t n = 1; n < size; ++n) {
        if ((static_cast<unsigned char>(text[n]) & 0xC0) != 0x80)
            return 0;
    }
    return size;
}

// What Windows keeps for devices, whatever follows a dot.
bool DeviceName(std::string_view stem)
{
    // "con.backup" is judged by "con"; without a dot, find gives npos and the whole stem is the
    // base.
    const std::string_view base = stem.substr(0, stem.find('.'));
    std::string upper(base);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end())
        return true;
    // The size is tested first so that upper[3] exists. "COM1" matches, "COM10" does not.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
        upper[3] <= '9';
}

// A hub that is missing, negative, not a number or above 16 bits reads as no hub, and the entry
// still counts: 10753 gives 0x2A01, 70000 gives none.
std::optional<std::uint16_t> HubOf(const json& label)
{
    const auto hub = label.find("hub");
    if (hub == label.end() || !hub->is_number_unsigned() || hub->get<std::uint64_t>() > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(hub->get<std::uint64_t>());
}

std::string StringOf(const json& object, const char* key)
{
    const auto value = object.find(key);
    return value != object.end() && value->is_string() ? value->get<std::string>() : std::string();
}

std::optional<std::string> ReadText(const fs::path& file)
{
    std::error_code error;
    // The size is checked before the buffer is made, so a huge file costs no memory.
    const auto size = fs::file_size(file, error);
    if (error || size > kSetupFileLimit)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return std::nullopt;
    return text;
}

std::optional<json> ReadJson(const fs::path& file)
{
    const std::optional<std::string> text = ReadText(file);
    if (!text)
        return std::nullopt;
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception. The object test must come before value(), which throws on anything but an object.
    json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || parsed.value("format", "") != kSetupFormat)
        return std::nullopt;
    return parsed;
}

// Only a label with a string name makes an entry. A missing or mistyped note, save time or hub
// just comes out empty, so the entry stays in the list.
std::optional<LibraryEntry> EntryOf(const json& file, const fs::path& path)
{
    const auto label = file.find(kLibraryKey);
    if (label == file.end() || !label->is_object() || !label->contains("name") || !(*label)["name"].is_string())
        return std::nullopt;
    return LibraryEntry{StringOf(*label, "name"), StringOf(*label, "note"), StringOf(file, "saved"), HubOf(*label),
                        path};
}

// The setup file's keys with the label after its format and version, where a reader
// opening the file sees it first.
json Labelled(const json& setup, const LibraryLabel& label)
{
    // Copies key by key because an ordered object appends new keys at the end. A label already in
    // `setup` is skipped, so relabelling replaces it; without a "version" key the label goes last.
    json entry = json::object();
    json library = {{"name", label.name}, {"note", label.note}};
    if (label.hub)
        library["hub"] = *label.hub;
    for (const auto& [key, value] : setup.items()) {
        if (key == kLibraryKey)
            continue;
        entry[key] = value;
        if (key == "version")
            entry[kLibraryKey] = library;
    }
    if (!entry.contains(kLibraryKey))
        entry[kLibraryKey] = library;
    return entry;
}

std::string TextOf(const json& file)
{
    // The replace handler writes U+FFFD for bytes that are not UTF-8, where dump would otherwise
    // throw on such a name or note.
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// A file in `library` no entry uses yet: the name's stem, then "-2", "-3", ...
fs::path FreeFile(const fs::path& library, const std::string& name)
{
    const std::string stem = SafeFileStem(name);
    fs::path file = library / FromUtf8(stem + ".json");
    std::error_code error;
    // With "warm.json" and "warm-2.json" taken, n reaches 3 and "warm-3.json" is returned.
    for (int n = 2; fs::exists(file, error); ++n)
        file = library / FromUtf8(stem + "-" + std::to_string(n) + ".json");
    return file;
}

LibraryResult Write(const json& file, const fs::path& path)
{
    const std::string text = TextOf(file);
    if (!WriteBlockFile(path, std::as_bytes(std::span(text))))
        return {std::nullopt, {.kind = LibraryProblem::Kind::not_written, .file = path}};
    return {EntryOf(file, path), {}};
}

LibraryResult WriteNew(const fs::path& library, const json& file, const std::string& name)
{
    return Write(file, FreeFile(library, name));
}

// The entry's file as JSON, checked whole as a setup first, so a damaged or missing entry
// says why rather than spreading into a copy or an export.
std::optional<json> EntryJson(const LibraryEntry& entry, LibraryProblem& problem)
{
    // Only the verdict of this check counts, so a default image serves as base; the keys to copy
    // come from the second read.
    const SetupRead read = LoadSetupFile(entry.file, SVantor_Flash{});
    std::optional<json> file = read.image ? ReadJson(entry.file) : std::nullopt;
    if (!file)
        problem = {.kind = LibraryProblem::Kind::refused,
                   .file = entry.file,
                   .setup = read.image ? SetupProblem{.kind = SetupProblem::Kind::not_read_whole} : read.error};
    return file;
}

// Whether `file` is one FreeFile could have made for `name`: its stem, or the stem and
// "-N".
bool FileFor(const fs::path& file, const std::string& name)
{
    const std::u8string own8 = file.stem().u8string();
    const std::string own(own8.begin(), own8.end());
    const std::string stem = SafeFileStem(name);
    if (own == stem)
        return true;
    // "warm-" with nothing after it is turned away here, as all_of is true for an empty range. For
    // the name "warm", "warm-12" passes and "warm-up" does not.
    if (!own.starts_with(stem + "-") || own.size() == stem.size() + 1)
        return false;
    return std::all_of(own.begin() + static_cast<std::ptrdiff_t>(stem.size() + 1), own.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

fs::path SetupLibraryFolder(const fs::path& setups)
{
    return setups / "library";
}

// Replaces what a file name cannot hold character by character, then trims, then looks for device
// names. Trimming comes first so that "con " is caught as "con". "a/b" becomes "a_b", and
// different names may share a stem, which FreeFile settles.
std::string SafeFileStem(std::string_view name)
{
    std::string stem;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t size = CharacterSize(name.substr(at));
        const auto c = static_cast<unsigned char>(name[at]);
        const bool refused = size == 0 || c < 0x20 || c == 0x7F ||
            std::string_view("/\\:*?\"<>|").find(name[at]) != std::string_view::npos;
        // C1 control characters, U+0080..U+009F.
        const bool c1 = size == 2 && c == 0xC2 && static_cast<unsigned char>(name[at + 1]) < 0xA0;
        // A byte that starts no character also becomes "_", and the loop then moves on by one
        // byte, so it cannot stall.
        const std::string_view piece = refused || c1 ? std::string_view("_") : name.substr(at, size);
        // Tested for the whole piece, so the cut never falls inside a character. The "_" before a
        // device name and FreeFile's "-2" and ".json" come on top of this limit.
        if (stem.size() + piece.size() > kLibraryStemBytes)
            break;
        stem += piece;
        at += size == 0 ? 1 : size;
    }
    // Windows drops dots and spaces at the end, and a leading dot hides the file (or
    // makes "." and "..").
    const std::size_t first = stem.find_first_not_of(". ");
    // " .warm. " becomes "warm"; a name of only dots and spaces becomes empty and ends up as
    // "setup".
    stem =
        first == std::string::npos ? std::string() : stem.substr(first, stem.find_last_not_of(". ") - first + 1);
    if (stem.empty())
        return "setup";
    if (DeviceName(stem))
        return "_" + stem;
    return stem;
}

std::vector<LibraryEntry> ListLibrary(const fs::path& library)
{
    // A folder that cannot be opened sets `error` and gives an empty list, so a library not yet
    // made reads as one without entries.
    std::vector<LibraryEntry> entries;
    std::error_code error;
    for (const fs::directory_entry& item : fs::directory_iterator(library, error)) {
        if (item.path().extension() != ".json" || !item.is_regular_file(error))
            continue;
        if (const std::optional<json> file = ReadJson(item.path())) {
            if (std::optional<LibraryEntry> entry = EntryOf(*file, item.path()))
                entries.push_back(std::move(*entry));
        }
    }
    // Names need not be unique, so the file decides between equal ones and the order stays the
    // same from call to call. Names compare by bytes: "Z" comes before "a".
    std::sort(entries.begin(), entries.end(), [](const LibraryEntry& a, const LibraryEntry& b) {
        return a.name != b.name ? a.name < b.name : a.file < b.file;
    });
    return entries;
}

// Adds a file each time, even for a name in use: saving "warm" twice into an empty library gives
// "warm.json" and "warm-2.json".
LibraryResult SaveToLibrary(const fs::path& library, const LibraryLabel& label, const SVantor_Flash& image,
                            std::int32_t release, const std::string& saved)
{
    return WriteNew(library, Labelled(json::parse(SetupText(image, release, saved)), label), label.name);
}

LibraryResult ResaveEntry(const fs::path& file, const SVantor_Flash& image, std::int32_t release,
                          const std::string& saved)
{
    const std::optional<json> held = ReadJson(file);
    // The label comes from the file itself, so a new setup keeps the name, note and hub, and the
    // file keeps its path. Only the label has to be readable; the old settings are replaced
    // unchecked.
    const std::optional<LibraryEntry> entry = held ? EntryOf(*held, file) : std::nullopt;
    if (!entry)
        return {std::nullopt,
                {.kind = LibraryProblem::Kind::refused,
                 .file = file,
                 .setup = {.kind = SetupProblem::Kind::unreadable}}};
    return Write(Labelled(json::parse(SetupText(image, release, saved)), {entry->name, entry->note, entry->hub}),
                 file);
}

LibraryResult RenameEntry(const fs::path& library, const LibraryEntry& entry, const std::string& name,
                          const std::string& note)
{
    LibraryProblem problem;
    const std::optional<json> file = EntryJson(entry, problem);
    if (!file)
        return {std::nullopt, problem};
    const json renamed = Labelled(*file, {name, note, entry.hub});
    // A file whose name still fits is rewritten in place. Otherwise a changed note alone would
    // move "warm.json" to "warm-2.json", because FreeFile would find the entry's own file in the
    // way.
    if (FileFor(entry.file, name))
        return Write(renamed, entry.file);
    // The new file is written before the old one goes, so a failed write leaves the entry as it
    // was.
    LibraryResult moved = WriteNew(library, renamed, name);
    if (!moved.entry)
        return moved;
    // Two entries where the user renamed one would be a duplicate nobody asked for.
    if (std::error_code error; !fs::remove(entry.file, error)) {
        // The new copy is taken back, and the failure reported is that of the old file. remove
        // also returns false without an error when the file was already gone, hence the words "no
        // such file".
        std::error_code ignored;
        fs::remove(moved.entry->file, ignored);
        return {std::nullopt,
                {.kind = LibraryProblem::Kind::not_removed,
                 .file = entry.file,
                 .system = error ? error.message() : "no such file"}};
    }
    return moved;
}

LibraryResult DuplicateEntry(const fs::path& library, const LibraryEntry& entry, const std::string& name)
{
    LibraryProblem problem;
    const std::optional<json> file = EntryJson(entry, problem);
    if (!file)
        return {std::nullopt, problem};
    // The note, the hub and the original save time go along; only the name changes.
    return WriteNew(library, Labelled(*file, {name, entry.note, entry.hub}), name);
}

LibraryProblem DeleteEntry(const LibraryEntry& entry)
{
    std::error_code error;
    if (!fs::remove(entry.file, error))
        return {.kind = LibraryProblem::Kind::not_removed,
                .file = entry.file,
                .system = error ? error.message() : "no such file"};
    return {};
}

LibraryResult ImportIntoLibrary(const fs::path& library, const fs::path& file, const LibraryLabel& label,
                                const SVantor_Flash& base)
{
    // `base` serves this check alone. What gets stored is the file's own JSON, with `label` in
    // place of any label it brought.
    const SetupRead read = LoadSetupFile(file, base);
    if (!read.image)
        return {std::nullopt, {.kind = LibraryProblem::Kind::refused, .file = file, .setup = read.error}};
    // Checked whole above, so it parses.
    return WriteNew(library, Labelled(*ReadJson(file), label), label.name);
}

LibraryProblem ExportEntry(const LibraryEntry& entry, const fs::path& file)
{
    LibraryProblem problem;
    std::optional<json> setup = EntryJson(entry, problem);
    if (!setup)
        return problem;
    // A bare name such as "warm.json" has no parent path and means the current folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (std::error_code error; !fs::is_directory(folder, error))
        return {.kind = LibraryProblem::Kind::no_folder, .file = file};
    // Without the label the export is a plain setup file, and the name, note and hub stay behind.
    setup->erase(kLibraryKey);
    const std::string text = TextOf(*setup);
    if (!WriteBlockFile(file, std::as_bytes(std::span(text))))
        return {.kind = LibraryProblem::Kind::not_exported, .file = file};
    return {};
}

std::string ExportFileName(std::string_view name)
{
    return SafeFileStem(name) + ".json";
}

SetupRead LoadLibraryEntry(const LibraryEntry& entry, const SVantor_Flash& base)
{
    return LoadSetupFile(entry.file, base);
}

// Returns a list because several entries may share a name. The match is exact, case included, and
// keeps ListLibrary's order by file.
std::vector<LibraryEntry> EntriesNamed(const fs::path& library, std::string_view name)
{
    std::vector<LibraryEntry> named = ListLibrary(library);
    std::erase_if(named, [&](const LibraryEntry& entry) { return entry.name != name; });
    return named;
}

std::ostream& operator<<(std::ostream& out, const LibraryProblem& problem)
{
    // Indexed by the kind's number, so the words must stand in the order of LibraryProblem::Kind;
    // a new kind needs its word here.
    static constexpr const char* kKinds[] = {"none",    "not_written", "not_removed",
                                             "refused", "no_folder",   "not_exported"};
    out << kKinds[static_cast<std::size_t>(problem.kind)];
    if (!problem.file.empty())
        out << " " << problem.file.string();
    if (!problem.system.empty())
        out << " (" << problem.system << ")";
    // A setup problem is filled in only for a refusal, so other kinds leave it out.
    if (problem.kind == LibraryProblem::Kind::refused)
        out << ": " << problem.setup;
    return out;
}
