#pragma once
// The library section of the power-up lock panel, beside the setup files and the hub's
// history: the named setups the user keeps ("Car 12 - Spa wet"), each with its note and
// the date it was saved. "Save as" keeps the setup the studio shows under a name and a
// note; "Open" makes an entry the setup document; "Delete" removes an entry, and "Undo
// delete" puts the entries deleted since the studio started back, the last first.
// "Compare" lists what the chosen entry would change on the hub, "Apply" sends only that,
// through the setup section's Load with its progress.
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

    // Set before Set(): the lock panel's base.
    QWidget* parent = nullptr;
    // l[0] heading, l[1] the Open button with its text l[2], l[3] Save as with l[4],
    // l[5] Delete with l[6], l[7] Undo delete with l[8], l[9] the message line, l[10]
    // Compare with l[11], l[12] Apply with l[13].
    MyLabel* l[14] = {};
    // The entries, one a row in the order of ListLibrary: the name, then the date and the
    // note.
    QListWidget* entries = nullptr;
    // What the last Compare found, one line per element (DifferenceLines).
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
    // Sends only what differs from `setup` (Csetup_section::Apply).
    std::function<void(const SVantor_Flash& setup)> apply;
    // Takes an entry opened as the setup document, named `name`; false when the studio
    // kept the document it has (the user chose to stay with its unsaved edits).
    std::function<bool(std::unique_ptr<CSetupDocument> document, const QString& name)> open;
    // Asks the name and note of a new entry, in the studio's look; empty when cancelled.
    // Tests give their own.
    std::function<std::optional<LibraryLabel>()> ask_label;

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

    // The message line's text.
    QString Message() const;

private:
    void Say(const QString& text);
    // The chosen row's entry, or empty after saying what to choose.
    std::optional<LibraryEntry> Chosen(const QString& refused);
    void ShowUndo();
    // The chosen entry's setup over what the studio shows, or empty after saying why.
    std::optional<SVantor_Flash> ChosenSetup(const QString& refused, const char* not_read);

    // An entry deleted this session and the text of its file, to put back.
    struct Deleted {
        LibraryEntry entry;
        std::string text;
    };
    std::vector<Deleted> deleted_;
    std::vector<LibraryEntry> shown_entries_;
};
