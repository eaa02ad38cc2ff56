#pragma once
// The library section of the power-up lock panel, beside the setup files and the hub's
// history: the named setups the user keeps ("Car 12 - Spa wet"), each with its note and
// the date it was saved. "Save as" keeps the setup the studio shows under a name and a
// note; "Open" makes an entry the setup document; "Delete" removes an entry, and "Undo
// delete" puts the entries deleted since the studio started back, the last first.
// "Rename" gives an entry a new name and note, "Duplicate" a copy, "Import" takes a setup
// file in and "Export" writes an entry out as one. "Compare" lists what the chosen entry
// would change on the hub or on a second entry clicked in the list, or what a setup file
// would change on the hub; "Apply" sends only what the chosen entry changes, through the
// setup section's Load with its progress, and says here how it ended.
#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/image/flash.h"
#include "core/setup/setup_difference.h"
#include "core/setup/setup_document.h"
#include "core/setup/setup_library.h"

class MyLabel;
class QListWidget;
class QMouseEvent;
class QWidget;

class Clibrary_section : public QObject {
    Q_OBJECT
public:
    Clibrary_section() = default;

    // Set before Set(): the lock panel's base. Each time it is shown the entries are
    // listed again, so that entries vantorctl or another studio kept meanwhile show.
    QWidget* parent = nullptr;
    // l[0] heading, l[1] the Open button with its text l[2], l[3] Save as with l[4],
    // l[5] Delete with l[6], l[7] Undo delete with l[8], l[9] the message line, l[10]
    // Compare with l[11], l[12] Apply with l[13], l[14] Rename with l[15], l[16]
    // Duplicate with l[17], l[18] Import with l[19], l[20] Export with l[21].
    MyLabel* l[22] = {};
    // The entries, one a row in the order of ListLibrary: the name, then the date and the
    // note.
    QListWidget* entries = nullptr;
    // What the last Compare found: which setup against which ("Spa wet -> the hub"), then
    // one line per element (DifferenceLines), or that there is no difference.
    QListWidget* differences = nullptr;
    // The library's folder (SetupLibraryFolder); tests give their own.
    std::filesystem::path folder;
    // The setup the studio shows, with the release and hub a new entry records.
    struct Shown {
        SVantor_Flash image;
        std::int32_t release = 0;
        std::optional<std::uint16_t> hub;
    };
    std::function<Shown()> shown;
    // Sends only what differs from `setup` (Csetup_section::Apply), then calls `ended` with
    // what became of it.
    std::function<void(const SVantor_Flash& setup, std::function<void(const QString& ended)> ended)> apply;
    // Takes an entry opened as the setup document, named `name`; false when the studio
    // kept the document it has (the user chose to stay with its unsaved edits).
    std::function<bool(std::unique_ptr<CSetupDocument> document, const QString& name)> open;
    // Asks a name and note under `title`, starting from `start`, in the studio's look;
    // empty when cancelled. Tests give their own.
    std::function<std::optional<LibraryLabel>(const QString& title, const LibraryLabel& start)> ask_label;
    // The file dialogs of Import, Export and Compare, in the studio's look, starting in
    // `folder` (Export's with the file name offered); an empty path means cancelled. Tests
    // give their own.
    std::function<QString(const QString& folder)> ask_import_path;
    std::function<QString(const QString& folder, const QString& name)> ask_export_path;
    std::function<QString(const QString& folder)> ask_compare_path;
    // What Compare compares, asked under its button; none when cancelled. Tests give their
    // own.
    enum class CompareWith { none, hub, entry, file };
    std::function<CompareWith()> ask_compare;

    void Set();
    // Lists the entries again, keeping the chosen one where it still is.
    void ShowEntries();
    const std::vector<LibraryEntry>& Entries() const { return shown_entries_; }

    void OnOpen(QWidget* sender, QMouseEvent* event);
    void OnSaveAs(QWidget* sender, QMouseEvent* event);
    void OnDelete(QWidget* sender, QMouseEvent* event);
    void OnUndoDelete(QWidget* sender, QMouseEvent* event);
    void OnCompare(QWidget* sender, QMouseEvent* event);
    void OnApply(QWidget* sender, QMouseEvent* event);
    void OnRename(QWidget* sender, QMouseEvent* event);
    void OnDuplicate(QWidget* sender, QMouseEvent* event);
    void OnImport(QWidget* sender, QMouseEvent* event);
    void OnExport(QWidget* sender, QMouseEvent* event);
    // A click on an entry: the second setup of a "Compare with another entry".
    void OnEntryClicked(int row);
    // Lists what `setup`, named `name`, would change on the setup the studio shows.
    void CompareWithShown(const SVantor_Flash& setup, const QString& name);

    // The message line's text.
    QString Message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Say(const QString& text);
    // The chosen row's entry, or empty after saying what to choose.
    std::optional<LibraryEntry> Chosen(const QString& refused);
    void ShowUndo();
    // The entry's setup over what the studio shows, or empty after saying why with
    // `not_read`.
    std::optional<SVantor_Flash> SetupOf(const LibraryEntry& entry, const char* not_read);
    // Lists `difference` under "`from` -> `onto`".
    void ShowDifference(const QString& from, const QString& onto,
                        const std::vector<ElementDifference>& difference);
    // Lists the entries again and chooses the one in `file`.
    void ShowEntriesChoosing(const std::filesystem::path& file);

    // An entry deleted this session and the text of its file, to put back.
    struct Deleted {
        LibraryEntry entry;
        std::string text;
    };
    std::vector<Deleted> deleted_;
    std::vector<LibraryEntry> shown_entries_;
    // The first setup of a "Compare with another entry", until the second is clicked.
    std::optional<LibraryEntry> compared_;
    // Where the last file was imported, exported or compared from: the next file dialog
    // starts there, the home folder until then.
    QString dialog_folder_;
};
