/*
 * Turns one command line into one command run on a session, and returns that command's exit code.
 * Parsing only records: CLI11 fills the locals of RunVantorctl, and the chosen command's callback
 * stores a function in `command`, so no session is opened until the whole line has been accepted.
 * A line that is refused ends early with a message from UsageText, which walks the words again
 * down the same tree of commands; a request for help or the version ends early too, but as a
 * success. After parsing, the order is the log sink, the simulated hub or the lock folder, the
 * session with its command, and last the saving of the simulated hub.
 */
#include "cli/vantorctl.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/session.h"
#include "cli/simulated_hub.h"
#include "core/device/hub_lock.h"
#include "core/image/flash.h"
#include "core/log/log.h"

namespace {

// Shown as the footer of the tool's help, so it has to be kept in step with exit_codes.h by hand.
// By its own help text, diff also answers 1 when the two setups differ.
constexpr const char* kExitCodes =
    "Exit codes: 0 done, 1 failed (the message says what and where), 2 usage, "
    "3 no hub or no access, 4 busy (the studio or another vantorctl holds the hub).";

// The commands of `app` (the tool's, or a command's own), none for a command without.
std::vector<const CLI::App*> CommandsOf(const CLI::App& app)
{
    // The filter that accepts everything matters: without a filter, get_subcommands returns only
    // the commands that were parsed, which after a failed parse may be none.
    std::vector<const CLI::App*> commands;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        commands.push_back(sub);
    return commands;
}

// Looks one level down only and compares the whole name; nullptr when there is none. Both
// UsageText and the check of help's argument rely on that nullptr.
const CLI::App* CommandNamed(const CLI::App& app, const std::string& name)
{
    for (const CLI::App* sub : CommandsOf(app)) {
        if (sub->get_name() == name)
            return sub;
    }
    return nullptr;
}

// The names joined by commas in the order they were added, e.g. "list, info, export"; an empty
// string for no commands.
std::string Names(const std::vector<const CLI::App*>& commands)
{
    std::string names;
    for (const CLI::App* sub : commands)
        names += (names.empty() ? "" : ", ") + sub->get_name();
    return names;
}

// What was wrong with the command line: a word that is no command, or a command without
// the one it needs, is said as such with the commands there are, rather than as CLI11's
// "A subcommand is required".
std::string UsageText(const CLI::App& app, const std::vector<std::string>& arguments, const std::string& error)
{
    // `level` is the deepest command recognised so far and `path` the words that led to it. They
    // move together, so the messages below can quote `path` as something the user can type.
    const CLI::App* level = &app;
    std::string path = "vantorctl";
    // Holds `path` by reference, so the hint names the command reached when it is called, not the
    // one at this point.
    const auto more = [&path] { return " (" + path + " --help tells what each does)."; };
    // Stops at a command that has none of its own, so that its arguments are not taken for
    // commands: in `get owner` the walk ends after `get`, and `owner` is never looked up.
    for (std::size_t n = 0; n < arguments.size() && !CommandsOf(*level).empty(); ++n) {
        const std::string& word = arguments[n];
        // --hub takes the next word as its value, which must be skipped too, or `--hub 12 list`
        // would be reported as "12 is not a command". The form --hub=12 is a single word and is
        // passed over by the test for a dash below.
        if (word == "--hub") {
            ++n;
            continue;
        }
        if (word.starts_with('-'))
            continue;
        const CLI::App* next = CommandNamed(*level, word);
        if (!next && level == &app)
            return word + " is not a command; the commands are " + Names(CommandsOf(app)) + more();
        // For example, `library frob` has moved `level` to library, so the message reads "frob is
        // not a command of vantorctl library" and lists library's commands.
        if (!next)
            return word + " is not a command of " + path + "; its commands are " + Names(CommandsOf(*level)) +
                more();
        level = next;
        path += " " + word;
    }
    // The words ran out without naming a command, as in `vantorctl -q`.
    if (level == &app)
        return "a command is needed: " + Names(CommandsOf(app)) + more();
    // A command was named but the one it needs was not, as in `vantorctl library`.
    if (!CommandsOf(*level).empty())
        return path + " needs a command: " + Names(CommandsOf(*level)) + more();
    // The commands themselves were right, so the mistake is in an option or argument, and CLI11's
    // own words describe it best.
    return error + ". " + path + " --help tells more.";
}

}  // namespace

int RunVantorctl(const std::vector<std::string>& arguments, Console& console, HidTransport& bus)
{
    CLI::App app{
        "vantorctl: back up, restore, check and update Vantor steering-wheel button hubs from a terminal.",
        "vantorctl"};
    app.footer(kExitCodes);
    // Exactly one command. This also guarantees that `command` is set once parsing succeeds;
    // calling an empty std::function would throw.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("vantorctl ") + VANTOR_VERSION, "Print the version and exit");
    // CLI11 takes /x for an option on Windows: a path such as /setups/a.json is a path there too.
    app.allow_windows_style_options(false);
    Options options;
    bool simulated = false;
    bool verbose = false;
    std::string hub;
    app.add_option("--hub", hub, "The hub to use, by its path or identification (see list)");
    app.add_flag("--simulated", simulated, "Use a simulated hub instead of the real ones");
    app.add_flag("-q,--quiet", options.quiet, "No progress and no messages but errors");
    app.add_flag("-v,--verbose", verbose, "Every line of the diagnostics log on standard error");

    // CLI11 writes into these variables and the stored command reads them by reference, so they
    // must live until the command has run. Several commands share one variable, which works
    // because only one command is accepted per call.
    std::string file;
    std::string name;
    std::string value;
    std::string boot_loader;
    std::string application;
    // Set by the callback of the command that was named, and called only once the session exists.
    std::function<int(CSession&)> command;
    // Adds --json to the commands that offer it; they all set the same flag in `options`, which
    // the session is given.
    const auto json = [&](CLI::App* sub) { sub->add_flag("--json", options.json, "JSON for other programs"); };

    CLI::App* list = app.add_subcommand("list", "Every hub found: path, release, identification, owner");
    json(list);
    list->callback([&] { command = ListCommand; });
    CLI::App* info = app.add_subcommand("info", "Release, identification, owner and the main settings");
    json(info);
    info->callback([&] { command = InfoCommand; });
    CLI::App* export_ = app.add_subcommand("export", "Save the hub's setup in a setup file");
    export_->add_option("FILE", file, "The setup file, - for standard output")->required();
    export_->callback([&] { command = [&](CSession& s) { return ExportCommand(s, file); }; });
    CLI::App* import = app.add_subcommand("import", "Put a setup file onto the hub, then check what it holds");
    import->add_option("FILE", file, "The setup file, - for standard input")->required();
    import->callback([&] { command = [&](CSession& s) { return ImportCommand(s, file);
};
});
CLI::App* get = app.add_subcommand("get", "Print one setting, named as in the setup file");
get->add_option("NAME", name, "e.g. brightness.button_leds, buttons[3].led.green, rpm.thresholds[0]")->required();
get->callback([&] { command = [&](CSession& s) { return GetCommand(s, name); }; });
CLI::App* set = app.add_subcommand("set", "Change one setting on the hub");
set->add_option("NAME", name, "e.g. keypad_mode, buttons[3].key, buttons[3].led.green.val, owner")->required();
set->add_option("VALUE", value, "As the setup file writes it: B, 120, {\"hue\": 0, \"sat\": 100, \"val\": 50}")
    ->required();
set->callback([&] { command = [&](CSession& s) { return SetCommand(s, name, value); }; });
CLI::App* diff = app.add_subcommand("diff", "List what differs between two setups; exit 0 when equal, 1 when not");
// diff takes two setups, so the second needs a variable of its own beside `file`.
std::string other;
diff->add_option("A", file, "A setup file, a library entry's name, or hub")->required();
diff->add_option("B", other, "The same")->required();
json(diff);
diff->callback([&] { command = [&](CSession& s) { return DiffCommand(s, file, other); }; });
CLI::App* apply = app.add_subcommand("apply", "Send the hub only what differs from a setup, then check it");
bool dry_run = false;
apply->add_option("SETUP", file, "A setup file or a library entry's name")->required();
apply->add_flag("--dry-run", dry_run, "List what would change and send nothing");
json(apply);
apply->callback([&] { command = [&](CSession& s) { return ApplyCommand(s, file, dry_run); }; });
CLI::App* library = app.add_subcommand("library", "The library of named setups the studio shares");
// library has no callback of its own, so without this a bare `library` would parse and leave
// `command` empty.
library->require_subcommand(1);
CLI::App* library_list = library->add_subcommand("list", "Every entry: name, saved, hub, note");
json(library_list);
library_list->callback([&] { command = LibraryListCommand; });
std::string note;
CLI::App* library_save = library->add_subcommand("save", "Keep the hub's setup in the library");
library_save->add_option("NAME", name, "Free text; two entries may share it")->required();
library_save->add_option("--note", note, "e.g. \"Car 12 - Spa wet, driver B\"");
library_save->callback([&] { command = [&](CSession& s) { return LibrarySaveCommand(s, name, note); }; });
CLI::App* library_show = library->add_subcommand("show", "Print an entry's setup file");
library_show->add_option("NAME", name, "The entry's name")->required();
library_show->callback([&] { command = [&](CSession& s) { return LibraryShowCommand(s, name); }; });
CLI::App* library_delete = library->add_subcommand("delete", "Delete an entry");
library_delete->add_option("NAME", name, "The entry's name")->required();
library_delete->callback([&] { command = [&](CSession& s) { return LibraryDeleteCommand(s, name); }; });
// Optional, so that a rename without --note can be told from one that gives an empty note.
std::optional<std::string> new_note;
CLI::App* library_rename = library->add_subcommand("rename", "Give an entry a new name, and a note");
library_rename->add_option("OLD", name, "The entry's name, or its file where two share the name")->required();
// The new name goes into `value`, since `name` already holds the old one.
library_rename->add_option("NEW", value, "The new name")->required();
library_rename->add_option("--note", new_note, "A new note; without it the entry keeps its own");
library_rename->callback([&] {
    command = [&](CSession& s) { return LibraryRenameCommand(s, name, value, new_note); };
});
CLI::App* library_duplicate = library->add_subcommand("duplicate", "Keep a copy of an entry as \"NAME copy\"");
library_duplicate->add_option("NAME", name, "The entry's name, or its file where two share the name")->required();
library_duplicate->callback([&] { command = [&](CSession& s) { return LibraryDuplicateCommand(s, name); }; });
// Left empty when --name is not given, which tells LibraryImportCommand to go by the file's name.
std::optional<std::string> import_name;
CLI::App* library_import = library->add_subcommand("import", "Take a setup file into the library, checked first");
library_import->add_option("FILE", file, "The setup file")->required();
library_import->add_option("--name", import_name, "The entry's name; the file's name without it");
library_import->callback([&] {
    command = [&](CSession& s) { return LibraryImportCommand(s, file, import_name); };
});
CLI::App* library_export = library->add_subcommand("export", "Write an entry to a setup file");
library_export->add_option("NAME", name, "The entry's name, or its file where two share the name")->required();
library_export->add_option("FILE", file, "The setup file, in a folder that exists")->required();
library_export->callback([&] { command = [&](CSession& s) { return LibraryExportCommand(s, name, file); }; });
CLI::App* monitor = app.add_subcommand("monitor", "Watch the live keypad and engine speed until Ctrl+C");
json(monitor);
monitor->callback([&] { command = MonitorCommand; });
std::string help_on;
CLI::App* help = app.add_subcommand("help", "Print this help, or a command's own");
help->add_option("COMMAND", help_on, "The command to tell of");
help->callback([&] {
    command = [&](CSession& s) {
        // The tool's own help, not the help command's, which CLI11 gives once it ran.
        s.Io().out << (help_on.empty()
                           ? app.get_formatter()->make_help(&app, "vantorctl", CLI::AppFormatMode::Normal)
                           : app.get_subcommand(help_on)->help("vantorctl"));
        return kDone;
    };
});
CLI::App* firmware = app.add_subcommand("firmware", "Update the hub's firmware: boot loader, then application");
firmware->add_option("BOOT", boot_loader, "The boot loader image (can_boot_2.bin)")->required();
firmware->add_option("APP", application, "The application image (can_2.bin)")->required();
FirmwareChoices choices;
firmware->add_flag("-y,--yes", choices.yes, "Update without asking (needed when standard input is no terminal)");
firmware->add_flag("--force", choices.force, "Update a hub that already runs this release");
firmware->add_flag("--restore", choices.restore,
                   "Load the setup kept before the update back onto the hub after it");
firmware->callback([&] {
    command = [&](CSession& s) { return FirmwareCommand(s, boot_loader, application, choices); };
});

// CLI11 expects the program's name first and skips it. The other pointers lead into `arguments`,
// which must stay unchanged while parsing.
std::vector<const char*> argv{"vantorctl"};
for (const std::string& argument : arguments)
    argv.push_back(argument.c_str());
try {
    app.parse(static_cast<int>(argv.size()), argv.data());
    // Checked here because help's command runs after this try block, where get_subcommand would
    // throw for an unknown name with nothing to catch it. `help frob` thus ends as a usage error:
    // "frob is not a command. vantorctl help --help tells more."
    if (!help_on.empty() && !CommandNamed(app, help_on))
        throw CLI::ValidationError(help_on + " is not a command");
} catch (const CLI::ParseError& error) {
    // Help and the version go to standard output as asked; every other outcome is a
    // usage problem said in the tool's name.
    if (error.get_exit_code() == 0)
        return app.exit(error, console.out, console.err) == 0 ? kDone : kUsage;
    console.err << "vantorctl: " << UsageText(app, arguments, error.what()) << "\n";
    return kUsage;
}
// An empty --hub counts as none given and leaves options.hub as it was.
if (!hub.empty())
    options.hub = hub;
// Without --verbose no sink: the commands' own messages say what went wrong, and the
// log's warnings would only say it again.
if (verbose) {
    SetLogSink(
        [&console](const LogLine& line) {
            // Whole, so that a line from the link's thread does not split another.
            console.err << "vantorctl: [" + std::string(LogCategoryName(line.category)) + "] " + line.text + "\n";
        },
        LogLevel::debug);
}

// Declared outside the session's block, because the session uses this hub and the saving below
// still needs it afterwards. The lock folder is set only for real hubs.
std::unique_ptr<SimHub> simulated_hub;
if (simulated)
    simulated_hub = OpenSimulatedHub(console.simulated_hub_file);
else if (!console.lock_folder.empty())
    SetHubLockFolder(console.lock_folder);
// The block destroys the session before the simulated hub's image is saved and the log sink
// removed, so whatever closing it does to the hub or logs comes before both.
int code = kDone;
{
    CSession session(console, options, simulated ? *simulated_hub : bus, flash);
    code = command(session);
}
// Saved whatever code the command returned. An empty path means the hub is not kept between calls,
// matching OpenSimulatedHub, which then starts from the demo's image.
if (simulated_hub && !console.simulated_hub_file.empty())
    KeepSimulatedHub(*simulated_hub, console.simulated_hub_file, console.err);
// The sink refers to the caller's console, so it must not outlast this call: a process may run
// several command lines, each with its own console.
if (verbose)
    SetLogSink({});
return code;
}
