// The commands on setups as documents: diff, apply, and the library.
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "cli/commands.h"
#include "cli/difference_words.h"
#include "cli/exit_codes.h"
#include "cli/session.h"
#include "cli/setup_words.h"
#include "cli/utf8_path.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/edit/setup_items.h"
#include "core/setup/hub_identity.h"
#include "core/setup/setup_difference.h"
#include "core/setup/setup_library.h"
#include "core/setup/setup_load.h"
#include "core/setup/setup_plan.h"
#include "core/setup/setup_store.h"

namespace {

using json = nlohmann::ordered_json;

// Compared before files and library entries are looked up, so a file of this name has to be given
// with a path, such as "./hub".
constexpr const char* kHubSource = "hub";

// The library's place follows from the console's history folder, so a test that sets that folder
// moves the library with it.
std::filesystem::path Library(CSession& session)
{
    return SetupLibraryFolder(session.Io().history_folder);
}

// The dash keeps the column filled in the tab-separated list when an entry has no hub.
std::string HubText(const std::optional<std::uint16_t>& hub)
{
    return hub ? IdText(hub) : "-";
}

// The entry whose file `file` is, if it is one of the library's.
std::optional<LibraryEntry> EntryInFile(CSession& session, const std::string& file)
{
    // Both file system calls take an error code, so a path that cannot be looked at counts as no
    // match and throws nothing.
    const std::filesystem::path path = PathFromUtf8(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    for (LibraryEntry& entry : ListLibrary(Library(session))) {
        // Asks whether both paths lead to the same file and does not compare their spelling, so a
        // relative path or a link finds the entry too.
        if (std::filesystem::equivalent(entry.file, path, error))
            return std::move(entry);
    }
    return std::nullopt;
}

// The one entry named `name`, or whose file `name` is; else the exit code after saying
// why there is none. A name two entries share is refused rather than one of them taken:
// the message lists each with its date, hub, note and file, and the file picks one.
std::optional<LibraryEntry> EntryNamed(CSession& session, const std::string& name, int& code)
{
    // Names are tried before files: an entry called like an existing file is found by its name.
    // `code` is written only on failure, so callers start it at kDone and return it when no entry
    // comes back.
    std::vector<LibraryEntry> named = EntriesNamed(Library(session), name);
    if (named.size() == 1)
        return named.front();
    if (named.empty()) {
        if (std::optional<LibraryEntry> entry = EntryInFile(session, name))
            return entry;
        code = session.Fail(kUsage, "no setup file or library entry is named " + name + " (see library list).");
    } else {
        std::string entries;
        // One line an entry, each ending in the file, which can be given back as the name to pick
        // that entry.
        for (const LibraryEntry& entry : named) {
            entries += "\n  saved " + entry.saved + ", hub " + HubText(entry.hub) + ", " +
                (entry.note.empty() ? "no note" : "note \"" + entry.note + "\"") + ": " + Utf8Name(entry.file);
        }
        code = session.Fail(kUsage,
                            std::to_string(named.size()) + " library entries are named " + name +
                                "; give the file of the one meant instead:" + entries);
    }
    return std::nullopt;
}

// What a failed library operation says after `what`, "not renamed: ".
int LibraryFailure(CSession& session, const std::string& what, const LibraryProblem& problem)
{
    // Turns the kind of problem into a message and an exit code. Each real problem gives kFailed,
    // and `none` gives kDone without a word, so callers come here after they have seen a failure.
    const std::string file = Utf8Name(problem.file);
    switch (problem.kind) {
    case LibraryProblem::Kind::none:
        break;
    case LibraryProblem::Kind::not_written:
    case LibraryProblem::Kind::not_exported:
        return session.Fail(kFailed, what + file + " cannot be written.");
    case LibraryProblem::Kind::not_removed:
        return session.Fail(kFailed, what + file + " cannot be removed (" + problem.system + ").");
    case LibraryProblem::Kind::refused:
        return session.Fail(kFailed, what + file + " cannot be used: " + SetupProblemText(problem.setup));
    case LibraryProblem::Kind::no_folder:
        return session.Fail(kFailed, what + "the folder of " + file + " does not exist.");
    }
    return kDone;
}

// The setup of `source`: the hub's (read whole), a file's, or a library entry's; a name
// that is no file is looked up in the library. Empty after saying why, with `code`.
std::optional<SVantor_Flash> SetupOf(CSession& session, const std::string& source, int& code)
{
    // The hub has to be open before it is read. The || stops at the first step that fails and
    // leaves that step's code in `code`.
    if (source == kHubSource) {
        if ((code = session.Open()) != kDone || (code = session.ReadHub()) != kDone)
            return std::nullopt;
        return session.Image();
    }
    std::filesystem::path file = PathFromUtf8(source);
    // Here a file wins over a library entry of the same name, the other way round from EntryNamed,
    // which the library's own commands use.
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        const std::optional<LibraryEntry> entry = EntryNamed(session, source, code);
        if (!entry)
            return std::nullopt;
        file = entry->file;
    }
    // The defaults are passed along and not the hub's image, so a file or an entry can be read
    // with no hub plugged in.
    const SetupRead read = LoadSetupFile(file, DefaultFlash());
    if (!read.image) {
        code = session.Fail(kUsage, source + " cannot be used: " + SetupProblemText(read.error));
        return std::nullopt;
    }
    return read.image;
}

// `setup` as the hub would hold it after an Apply: its settings and owner over the hub's.
SVantor_Flash OverHub(const SVantor_Flash& hub, const SVantor_Flash& setup)
{
    // Starting from a copy of the hub's image means that whatever the two calls leave alone stays
    // equal to the hub, and so never shows up as a difference.
    SVantor_Flash wanted = hub;
    ApplySetup(setup, wanted);
    ApplyOwner(setup, wanted);
    return wanted;
}

// JSON is written even when nothing differs, as "equal": true with an empty list, so a script has
// something to parse. As text, equal setups print no lines, and the caller says how it came out.
void PrintDifference(CSession& session, const std::vector<ElementDifference>& difference)
{
    if (session.Opts().json) {
        session.Io().out << json{{"equal", difference.empty()}, {"differences", DifferenceJson(difference)}}.dump(
                                2)
                         << "\n";
        return;
    }
    for (const std::string& line : DifferenceLines(difference))
        session.Io().out << line << "\n";
}

}  // namespace

// The order of the arguments sets the direction of the arrows: with 5000 in `a` and 5200 in `b`
// the line reads "5000 -> 5200". `b` is not looked at when `a` cannot be read.
int DiffCommand(CSession& session, const std::string& a, const std::string& b)
{
    int code = kDone;
    const std::optional<SVantor_Flash> before = SetupOf(session, a, code);
    if (!before)
        return code;
    const std::optional<SVantor_Flash> after = SetupOf(session, b, code);
    if (!after)
        return code;
    const std::vector<ElementDifference> difference = SetupDifference(*before, *after);
    PrintDifference(session, difference);
    if (difference.empty())
        session.Say("The setups are the same.");
    return difference.empty() ? kDone : kFailed;
}

int ApplyCommand(CSession& session, const std::string& source, bool dry_run)
{
    int code = kDone;
    // SetupOf would accept the word and read the hub, so it has to be turned away before that
    // call.
    if (source == kHubSource)
        return session.Fail(kUsage, "apply takes a setup file or a library entry's name, not the hub itself.");
    // Read before the hub is opened, so a wrong name or an unusable file ends the command without
    // touching the hub.
    const std::optional<SVantor_Flash> setup = SetupOf(session, source, code);
    if (!setup)
        return code;
    if ((code = session.Open()) != kDone || (code = session.ReadHub()) != kDone)
        return code;
    const SVantor_Flash held = session.Image();
    if (dry_run) {
        // Compares the hub with what it would hold afterwards, not with the file itself, so the
        // list shows just what apply would change.
        const SVantor_Flash wanted = OverHub(held, *setup);
        PrintDifference(session, SetupDifference(held, wanted));
        // Counts the reports to be sent, which need not match the number of lines listed.
        const std::size_t reports = DifferencePlan(held, wanted).size();
        session.Say(reports == 0 ? "The hub holds this setup already; apply would send nothing."
                                 : "apply would send " + std::to_string(reports) + " reports; nothing was sent.");
        // Differences found in a dry run are no failure, unlike in DiffCommand, where they give
        // kFailed.
        return kDone;
    }
    // Both objects have to last until FinishLoad has waited for the load to end. `edits` is
    // declared first because `load` is built on it, and so it is also destroyed last.
    CEdits edits(session.Image(), session.Link());
    CSetupLoad load(edits);
    // Only `started` goes on to wait. Nothing to send counts as success, so applying the same
    // setup twice gives kDone both times.
    switch (load.StartDifferences(*setup)) {
    case CSetupLoad::Apply::nothing_to_send:
        session.Say("The hub holds this setup already; nothing was sent.");
        return kDone;
    case CSetupLoad::Apply::refused:
        return session.Fail(kFailed, "not applied: the hub went away. Plug it in and apply again.");
    case CSetupLoad::Apply::started:
        break;
    }
    return FinishLoad(session, load, "apply");
}

int LibraryListCommand(CSession& session)
{
    const std::vector<LibraryEntry> entries = ListLibrary(Library(session));
    // The JSON form returns early, so an empty library gives [] there without the hint. It also
    // carries each entry's file, which the text columns (name, time saved, hub, note) leave out.
    if (session.Opts().json) {
        json list = json::array();
        for (const LibraryEntry& entry : entries) {
            list.push_back({{"name", entry.name},
                            {"note", entry.note},
                            {"saved", entry.saved},
                            {"hub", entry.hub ? json(IdText(entry.hub)) : json(nullptr)},
                            {"file", Utf8Name(entry.file)}});
        }
        session.Io().out << list.dump(2) << "\n";
        return kDone;
    }
    for (const LibraryEntry& entry : entries) {
        session.Io().out << entry.name << "\t" << entry.saved << "\t" << HubText(entry.hub) << "\t"
                         << (entry.note.empty() ? "-" : entry.note) << "\n";
    }
    if (entries.empty())
        session.Say("The library is empty: library save NAME keeps the hub's setup in it.");
    return kDone;
}

int LibrarySaveCommand(CSession& session, const std::string& name, const std::string& note)
{
    // The hub is opened and read before the library is touched, so a hub that fails either step
    // leaves no entry behind.
    if (const int code = session.Open(); code != kDone)
        return code;
    if (const int code = session.ReadHub(); code != kDone)
        return code;
    // May come back empty; the setup is saved all the same, and the entry is then passed no hub.
    const std::optional<std::uint16_t> identity = ReadHubIdentity(session.Link(), session.Image());
    const LibraryResult saved =
        SaveToLibrary(Library(session), {name, note, identity}, session.Image(), session.Link().rev, UtcNow());
    if (!saved.entry)
        return session.Fail(kFailed, "not saved: " + Utf8Name(saved.error.file) + " cannot be written.");
    session.Say("Setup of the hub " + session.Path() + " saved in the library as " + name + " (" +
                Utf8Name(saved.entry->file) + ")");
    return kDone;
}

int LibraryShowCommand(CSession& session, const std::string& name)
{
    int code = kDone;
    const std::optional<LibraryEntry> entry = EntryNamed(session, name, code);
    if (!entry)
        return code;
    // Binary, so that line ends come out of the file as they are stored on every platform.
    std::ifstream in(entry->file, std::ios::binary);
    std::ostringstream text;
    // Collected whole before anything is printed, so a file that does not open leaves standard
    // output empty. An empty file sets the failure flag of `text`, not of `in`, and is not
    // reported as unreadable.
    text << in.rdbuf();
    if (!in)
        return session.Fail(kFailed, Utf8Name(entry->file) + " cannot be read.");
    session.Io().out << text.str();
    return kDone;
}

int LibraryDeleteCommand(CSession& session, const std::string& name)
{
    int code = kDone;
    // Deleting asks no question. What protects a namesake is that EntryNamed refuses a name two
    // entries share, so the user has to point at one file.
    const std::optional<LibraryEntry> entry = EntryNamed(session, name, code);
    if (!entry)
        return code;
    if (const LibraryProblem problem = DeleteEntry(*entry); problem.kind != LibraryProblem::Kind::none)
        return session.Fail(kFailed, "not deleted: " + Utf8Name(problem.file) + " (" + problem.system + ").");
    session.Say("Deleted " + name + " from the library.");
    return kDone;
}

int LibraryRenameCommand(CSession& session, const std::string& name, const std::string& new_name,
                         const std::optional<std::string>& note)
{
    int code = kDone;
    const std::optional<LibraryEntry> entry = EntryNamed(session, name, code);
    if (!entry)
        return code;
    // The entry's own note is used only when none was given. A note given as empty text replaces
    // the old one and so clears it.
    const LibraryResult renamed = RenameEntry(Library(session), *entry, new_name, note.value_or(entry->note));
    if (!renamed.entry)
        return LibraryFailure(session, "not renamed: ", renamed.error);
    session.Say("Renamed " + name + " to " + new_name + " (" + Utf8Name(renamed.entry->file) + ")");
    return kDone;
}

int LibraryDuplicateCommand(CSession& session, const std::string& name)
{
    int code = kDone;
    const std::optional<LibraryEntry> entry = EntryNamed(session, name, code);
    if (!entry)
        return code;
    // Built from the entry's name and not from the argument, which may be the path of its file.
    const std::string copy = entry->name + " copy";
    const LibraryResult duplicated = DuplicateEntry(Library(session), *entry, copy);
    if (!duplicated.entry)
        return LibraryFailure(session, "not duplicated: ", duplicated.error);
    session.Say("Kept a copy of " + name + " as " + copy + " (" + Utf8Name(duplicated.entry->file) + ")");
    return kDone;
}

int LibraryImportCommand(CSession& session, const std::string& file, const std::optional<std::string>& name)
{
    const std::filesystem::path path = PathFromUtf8(file);
    // The stem drops the last extension only: "rain.v2.json" becomes "rain.v2". It comes as
    // char8_t text, which does not convert to std::string by itself, so the bytes are copied over.
    const std::u8string stem = path.stem().u8string();
    const std::string entry_name = name.value_or(std::string(stem.begin(), stem.end()));
    // The entry starts with an empty note and no hub given, as the setup comes from a file and no
    // hub is opened.
    const LibraryResult imported =
        ImportIntoLibrary(Library(session), path, {entry_name, "", std::nullopt}, DefaultFlash());
    if (!imported.entry)
        return LibraryFailure(session, "not imported: ", imported.error);
    session.Say("Imported " + file + " into the library as " + entry_name + " (" + Utf8Name(imported.entry->file) +
                ")");
    return kDone;
}

int LibraryExportCommand(CSession& session, const std::string& name, const std::string& file)
{
    int code = kDone;
    const std::optional<LibraryEntry> entry = EntryNamed(session, name, code);
    if (!entry)
        return code;
    // The problem is the whole result here: kind `none` means the file was written. A target
    // folder that does not exist comes back as a problem and is reported by LibraryFailure.
    if (const LibraryProblem problem = ExportEntry(*entry, PathFromUtf8(file));
        problem.kind != LibraryProblem::Kind::none)
        return LibraryFailure(session, "not exported: ", problem);
    session.Say("Exported " + name + " to " + file);
    return kDone;
}
