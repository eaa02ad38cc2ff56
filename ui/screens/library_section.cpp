/*
 * Shows the setup library as a list and carries out its buttons. A handler takes the chosen entry
 * or asks for a name or path, calls the library functions, and reports through Say(); those that
 * change the library also read the folder again. shown_entries_ matches the list row for row, so a
 * row number indexes it. Two things outlast a click: deleted_, the stack behind Undo delete, and
 * compared_, the first half of a comparison of two entries. Set() must run before the rest, as it
 * creates the labels and lists they use.
 */
#include "ui/screens/library_section.h"

#include "core/log/log.h"
#include "core/setup/setup_difference.h"
#include "core/setup/setup_store.h"
#include "ui/access/access_events.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/screens/difference_words.h"
#include "ui/screens/lock_panel_access.h"
#include "ui/screens/setup_words.h"
#include "ui/window/dark_look.h"
#include "ui/window/file_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace {
const QColor kButtonGrey(40, 40, 40);
const QColor kTitleAmber(255, 187, 40);
// Right of the setup files and the history, down to the panel's foot.
constexpr int kLeft = 860;
// Also the width of a button row: three buttons of 86 and two gaps of 6.
constexpr int kWidth = 270;
constexpr QPoint kListAt(kLeft, 165);
constexpr QSize kListSize(kWidth, 120);
// The column is stacked with gaps of 8: the list ends at 165 + 120 = 285, this box at 293 + 84 =
// 377, and the buttons start at 385.
constexpr QPoint kDifferencesAt(kLeft, 293);
constexpr QSize kDifferencesSize(kWidth, 84);
// Three buttons a row; the first row level with the history's Restore, the rows as far
// apart as Restore and the history's Compare under it.
constexpr QSize kButtonSize(86, 32);
constexpr int kButtonGap = 6;
constexpr int kFirstButtonRow = 385;
constexpr int kButtonRowStep = 38;
constexpr int kLabelFieldWidth = 320;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// "2027-01-03 11:48" in the user's time, from the file's "2027-01-03T11:48:10Z"; the
// file's own words when they are no time.
QString Date(const std::string& saved)
{
    // The trailing Z marks UTC, so toLocalTime() shifts the time: for a user one hour ahead, 11:48
    // in the file shows as 12:48.
    const QDateTime when = QDateTime::fromString(Text(saved), Qt::ISODate);
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : Text(saved);
}

// The name on the first line, the date and the note under it.
QString Row(const LibraryEntry& entry)
{
    // Both values go into one arg() call, so a "%1" typed into a note stays as typed and is not
    // taken for a placeholder.
    const QString second = entry.note.empty()
        ? Date(entry.saved)
        : QCoreApplication::translate("LibrarySection", "%1 - %2").arg(Date(entry.saved), Text(entry.note));
    return Text(entry.name) + QLatin1Char('\n') + second;
}

// Reads the bytes unchanged, line ends included, so that Undo delete can write back the same text.
// An empty file gives an empty string; only a failure gives nullopt.
std::optional<std::string> FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return text;
}

// The caption must have its final size: 40 by 16 in a button of 86 by 32 goes to (23, 8).
void CentreText(MyLabel* text)
{
    const QWidget* button = text->parentWidget();
    text->move(button->width() / 2 - text->width() / 2, button->height() / 2 - text->height() / 2);
}

// Rows and columns count from 0: row 1, column 2 is at x = 860 + 2 * 92 = 1044 and y = 385 + 38 =
// 423.
QPoint ButtonAt(int row, int column)
{
    return {kLeft + column * (kButtonSize.width() + kButtonGap), kFirstButtonRow + row * kButtonRowStep};
}

QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Qt's filter format: two semicolons separate the choices, and the first is the one offered at the
// start.
QString SetupFiles()
{
    return QCoreApplication::translate("LibrarySection", "Setup files (*.json);;All files (*)");
}
}  // namespace

void Clibrary_section::Set()
{
    // Import, export and file comparison share this folder; each path chosen moves it, so the next
    // dialog opens where the last one ended.
    dialog_folder_ = QDir::homePath();
    // A question that already has a function keeps it, so a caller can supply answers without a
    // window by setting the function before Set().
    if (!ask_label) {
        ask_label = [this](const QString& title, const LibraryLabel& start) -> std::optional<LibraryLabel> {
            // The dialog lives on the stack and owns its fields, so they go with it; their texts
            // are copied out before the return.
            QDialog dialog(parent);
            dialog.setWindowTitle(title);
            auto* name = new QLineEdit(Text(start.name), &dialog);
            auto* note = new QLineEdit(Text(start.note), &dialog);
            note->setPlaceholderText(QCoreApplication::translate("LibrarySection", "Car 12 - Spa wet, driver B"));
            // Room for a name and note as long as a user writes them, and for the title.
            for (QLineEdit* field : {name, note})
                field->setMinimumWidth(kLabelFieldWidth);
            auto* form = new QFormLayout(&dialog);
            form->addRow(QCoreApplication::translate("LibrarySection", "Name"), name);
            form->addRow(QCoreApplication::translate("LibrarySection", "Note"), note);
            auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
            form->addRow(buttons);
            connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
            connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
            UseDarkLook(&dialog);
            // A name of nothing but spaces counts as cancelling, so callers never get a label with
            // an empty name.
            if (dialog.exec() != QDialog::Accepted || name->text().trimmed().isEmpty())
                return std::nullopt;
            // Only the name is trimmed; the note stays as typed. The hub is left empty, and
            // OnSaveAs fills it in from the setup shown.
            return LibraryLabel{.name = name->text().trimmed().toStdString(),
                                .note = note->text().toStdString(),
                                .hub = std::nullopt};
        };
    }
    if (!ask_import_path) {
        ask_import_path = [this](const QString& folder) {
            return AskFilePath(parent, QFileDialog::AcceptOpen,
                               QCoreApplication::translate("LibrarySection", "Import a setup into the library"),
                               folder, SetupFiles());
        };
    }
    if (!ask_export_path) {
        ask_export_path = [this](const QString& folder, const QString& name) {
            // The suggested file name is joined to the folder, so the dialog opens there with the
            // name filled in.
            return AskFilePath(parent, QFileDialog::AcceptSave,
                               QCoreApplication::translate("LibrarySection", "Export the setup to a file"),
                               QDir(folder).filePath(name), SetupFiles());
        };
    }
    if (!ask_compare_path) {
        ask_compare_path = [this](const QString& folder) {
            return AskFilePath(parent, QFileDialog::AcceptOpen,
                               QCoreApplication::translate("LibrarySection", "Compare a setup file with the hub"),
                               folder, SetupFiles());
        };
    }
    if (!ask_compare) {
        // The labels used inside do not exist yet at this point; they are looked up when the menu
        // opens, after BuildLabels has run.
        ask_compare = [this] {
            QMenu menu(parent);
            UseDarkLook(&menu);
            menu.setFont(l[9]->font());
            const QAction* hub =
                menu.addAction(QCoreApplication::translate("LibrarySection", "The chosen entry with the hub"));
            const QAction* entry =
                menu.addAction(QCoreApplication::translate("LibrarySection", "The chosen entry with another..."));
            const QAction* file =
                menu.addAction(QCoreApplication::translate("LibrarySection", "A setup file with the hub..."));
            // The menu opens at the lower left corner of the Compare button. Closing it without a
            // choice gives a null action, which matches none of the three and ends as
            // CompareWith::none.
            const QAction* chosen = menu.exec(l[10]->mapToGlobal(QPoint(0, l[10]->height())));
            return chosen == hub  ? CompareWith::hub
                : chosen == entry ? CompareWith::entry
                : chosen == file  ? CompareWith::file
                                  : CompareWith::none;
        };
    }
    constexpr StudioFace kMedium = StudioFace::Medium;
    // Each button comes before its caption, which names it as parent and is therefore placed
    // relative to it. Entry numbers do not follow the order on screen, so new buttons need free
    // numbers and a pair in the loop below. Entry 9 is the status line, one row below Undo delete.
    const FixedLabel labels[] = {
        {.entry = 0,
         .at = {kLeft, 135},
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Library"),
         .face = kMedium,
         .points = 10.5},
        // What uses the chosen entry, what goes in or out of the library, what changes an
        // entry; Undo delete under Delete.
        {.entry = 1, .at = ButtonAt(0, 0), .size = kButtonSize},
        {.entry = 2,
         .parent = 1,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Open"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 10, .at = ButtonAt(0, 1), .size = kButtonSize},
        {.entry = 11,
         .parent = 10,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Compare"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 12, .at = ButtonAt(0, 2), .size = kButtonSize},
        {.entry = 13,
         .parent = 12,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Apply"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 3, .at = ButtonAt(1, 0), .size = kButtonSize},
        {.entry = 4,
         .parent = 3,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Save as"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 18, .at = ButtonAt(1, 1), .size = kButtonSize},
        {.entry = 19,
         .parent = 18,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Import"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 20, .at = ButtonAt(1, 2), .size = kButtonSize},
        {.entry = 21,
         .parent = 20,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Export"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 14, .at = ButtonAt(2, 0), .size = kButtonSize},
        {.entry = 15,
         .parent = 14,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Rename"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 16, .at = ButtonAt(2, 1), .size = kButtonSize},
        {.entry = 17,
         .parent = 16,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Duplicate"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 5, .at = ButtonAt(2, 2), .size = kButtonSize},
        {.entry = 6,
         .parent = 5,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Delete"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 7, .at = ButtonAt(3, 2), .size = kButtonSize},
        {.entry = 8,
         .parent = 7,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Undo delete"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 9, .at = {kLeft, ButtonAt(4, 0).y()}, .points = 10.5},
    };
    BuildLabels(l, parent, labels, "LibrarySection");
    // Each pair is a button and its caption.
    for (const auto& [button, text] :
         {std::pair{1, 2}, std::pair{3, 4}, std::pair{5, 6}, std::pair{7, 8}, std::pair{10, 11}, std::pair{12, 13},
          std::pair{14, 15}, std::pair{16, 17}, std::pair{18, 19}, std::pair{20, 21}}) {
        l[button]->SetBackColor(kButtonGrey);
        l[button]->setCursor(Qt::PointingHandCursor);
        CentreText(l[text]);
        // A press on the word goes through to the button, where the handlers are connected.
        l[text]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(l[1], &MyLabel::MouseDown, this, &Clibrary_section::OnOpen);
    connect(l[3], &MyLabel::MouseDown, this, &Clibrary_section::OnSaveAs);
    connect(l[5], &MyLabel::MouseDown, this, &Clibrary_section::OnDelete);
    connect(l[7], &MyLabel::MouseDown, this, &Clibrary_section::OnUndoDelete);
    connect(l[10], &MyLabel::MouseDown, this, &Clibrary_section::OnCompare);
    connect(l[12], &MyLabel::MouseDown, this, &Clibrary_section::OnApply);
    connect(l[14], &MyLabel::MouseDown, this, &Clibrary_section::OnRename);
    connect(l[16], &MyLabel::MouseDown, this, &Clibrary_section::OnDuplicate);
    connect(l[18], &MyLabel::MouseDown, this, &Clibrary_section::OnImport);
    connect(l[20], &MyLabel::MouseDown, this, &Clibrary_section::OnExport);
    l[12]->setToolTip(QCoreApplication::translate(
        "LibrarySection",
        "Sends only the settings in which the chosen setup differs from the hub; undo takes it back"));
    l[1]->setToolTip(QCoreApplication::translate(
        "LibrarySection", "Opens the chosen setup as a document: edits change it, nothing is sent"));
    l[3]->setToolTip(
        QCoreApplication::translate("LibrarySection", "Keeps the setup the studio shows under a name and a note"));
    l[10]->setToolTip(QCoreApplication::translate(
        "LibrarySection", "Lists what the chosen setup would change on the hub, or on another entry"));
    l[14]->setToolTip(QCoreApplication::translate("LibrarySection", "Gives the chosen entry a new name and note"));
    l[16]->setToolTip(QCoreApplication::translate("LibrarySection", "Keeps a copy of the chosen entry"));
    l[18]->setToolTip(QCoreApplication::translate("LibrarySection", "Takes a setup file into the library"));
    l[20]->setToolTip(QCoreApplication::translate("LibrarySection", "Writes the chosen entry to a setup file"));

    // The parent widget owns both lists and deletes them with itself.
    entries = new QListWidget(parent);
    entries->setGeometry(QRect(kListAt, kListSize));
    // Takes the status line's font, so the labels must have been built.
    entries->setFont(l[9]->font());
    entries->setFrameShape(QFrame::NoFrame);
    entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entries->setStyleSheet(QStringLiteral("QListWidget { background: #282828; color: white; }"
                                          "QListWidget::item { padding: 3px 4px; }"
                                          "QListWidget::item:selected { background: #494949; color: #ffbb28; }"));
    entries->setAccessibleName(l[0]->text());
    // itemClicked comes from the user's mouse and not from setCurrentRow(), so rebuilding the list
    // cannot complete a pending comparison.
    connect(entries, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OnEntryClicked(entries->row(item)); });
    differences = new QListWidget(parent);
    differences->setGeometry(QRect(kDifferencesAt, kDifferencesSize));
    differences->setFont(l[9]->font());
    differences->setFrameShape(QFrame::NoFrame);
    differences->setWordWrap(true);
    // These rows are only for reading; nothing acts on a selection here.
    differences->setSelectionMode(QAbstractItemView::NoSelection);
    differences->setStyleSheet(QStringLiteral("QListWidget { background: #1c1c1c; color: #bbbbbb; }"));
    differences->setAccessibleName(l[11]->text());
    // Lets eventFilter() see when the parent is shown.
    parent->installEventFilter(this);
    ShowEntries();
    ShowUndo();
    DescribeLibrarySection(*this);
}

bool Clibrary_section::eventFilter(QObject* watched, QEvent* event)
{
    // The folder is read again each time the parent is shown, so changes made to it meanwhile
    // appear. Returning false lets the event go on to the widget.
    if (watched == parent && event->type() == QEvent::ShowToParent)
        ShowEntries();
    return false;
}

void Clibrary_section::ShowEntries()
{
    // Taken before clear(), which loses the current row. With the last of five entries deleted,
    // row 4 is clamped to 3; with no current row, -1 becomes 0 and the first entry is chosen.
    const int row = entries->currentRow();
    // An empty folder path stands for no library and gives an empty list without reading the disk.
    shown_entries_ = folder.empty() ? std::vector<LibraryEntry>{} : ListLibrary(folder);
    entries->clear();
    for (const LibraryEntry& entry : shown_entries_)
        entries->addItem(Row(entry));
    // An empty list must skip this: its upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (!shown_entries_.empty())
        entries->setCurrentRow(std::clamp(row, 0, static_cast<int>(shown_entries_.size()) - 1));
}

QString Clibrary_section::Message() const
{
    return l[9]->text();
}

void Clibrary_section::Say(const QString& text)
{
    // Broken into lines first, because the status line has only the column's width.
    l[9]->setText(BrokenToWidth(text, l[9]->font(), kWidth));
    TellStatus(l[9]);
}

// Gives the entry of the current row, or says `refused` and gives nothing, so callers can return
// without a message of their own. The result is a copy: handlers go on using it after
// ShowEntries() has replaced shown_entries_.
std::optional<LibraryEntry> Clibrary_section::Chosen(const QString& refused)
{
    const int row = entries->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= shown_entries_.size()) {
        Say(refused);
        return std::nullopt;
    }
    return shown_entries_[static_cast<std::size_t>(row)];
}

void Clibrary_section::ShowUndo()
{
    // The button is disabled and its caption greyed together, so both must follow every change to
    // deleted_.
    l[7]->setEnabled(!deleted_.empty());
    l[8]->SetForeColor(deleted_.empty() ? QColor(118, 118, 118) : QColor(Qt::white));
}

void Clibrary_section::OnSaveAs(QWidget*, QMouseEvent*)
{
    // Asked first: cancelling ends the handler before the setup is fetched, and what is saved is
    // the setup shown when the dialog closes.
    const std::optional<LibraryLabel> label =
        ask_label(QCoreApplication::translate("LibrarySection", "Save the setup in the library"), {});
    if (!label)
        return;
    Shown setup = shown();
    LibraryLabel kept = *label;
    // The dialog leaves the hub empty; it comes from the setup being saved.
    kept.hub = setup.hub;
    // The time is stored in UTC in ISO form, the form Date() turns back into local time.
    const LibraryResult result =
        SaveToLibrary(folder, kept, setup.image, setup.release,
                      QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    if (!result.entry) {
        Say(QCoreApplication::translate("LibrarySection", "Not saved: %1").arg(LibraryProblemText(result.error)));
        return;
    }
    Log(LogCategory::setup, LogLevel::info, "setup saved in the library as " + result.entry->file.string());
    // The list is rebuilt before the message, and the new entry is found by its file, since two
    // entries may have the same name.
    ShowEntriesChoosing(result.entry->file);
    Say(QCoreApplication::translate("LibrarySection", "Saved in the library as %1").arg(Text(label->name)));
}

void Clibrary_section::OnOpen(QWidget*, QMouseEvent*)
{
    const auto entry = Chosen(QCoreApplication::translate("LibrarySection", "Not opened: choose an entry first."));
    if (!entry)
        return;
    // The entry is read over the image the studio shows, as every setup read in this section is.
    const SetupRead read = LoadLibraryEntry(*entry, shown().image);
    if (!read.image) {
        Say(QCoreApplication::translate("LibrarySection", "Not opened: %1").arg(SetupProblemText(read.error)));
        return;
    }
    const QString name = Text(entry->name);
    // The new document is handed over to open(). When that returns false, the handler ends without
    // a message of its own.
    if (!open(std::make_unique<CSetupDocument>(
                  *read.image,
                  SetupOrigin{.kind = SetupOrigin::Kind::library, .file = entry->file, .hub = entry->hub}),
              name))
        return;
    Say(QCoreApplication::translate("LibrarySection", "Opened %1").arg(name));
}

void Clibrary_section::OnDelete(QWidget*, QMouseEvent*)
{
    const auto entry =
        Chosen(QCoreApplication::translate("LibrarySection", "Not deleted: choose an entry first."));
    if (!entry)
        return;
    // Read before the file is deleted, since this text is all that Undo delete has to write back.
    // A file that cannot be read is therefore not deleted.
    std::optional<std::string> text = FileText(entry->file);
    if (!text) {
        Say(QCoreApplication::translate("LibrarySection", "Not deleted: %1 cannot be read")
                .arg(Text(entry->file.string())));
        return;
    }
    if (const LibraryProblem problem = DeleteEntry(*entry); problem.kind != LibraryProblem::Kind::none) {
        Say(QCoreApplication::translate("LibrarySection", "Not deleted: %1").arg(LibraryProblemText(problem)));
        return;
    }
    // Pushed only once the file is gone, so each item on the stack is a deletion that took place.
    // The stack is held in memory and lasts no longer than this object.
    deleted_.push_back({*entry, std::move(*text)});
    ShowEntries();
    ShowUndo();
    Say(QCoreApplication::translate("LibrarySection", "Deleted %1; Undo delete puts it back")
            .arg(Text(entry->name)));
}

void Clibrary_section::OnUndoDelete(QWidget*, QMouseEvent*)
{
    // Needed because back() on an empty vector is undefined.
    if (deleted_.empty())
        return;
    const Deleted& last = deleted_.back();
    // A new entry may have taken the file's name since; it is never written over.
    if (std::filesystem::exists(last.entry.file) || !SaveSetupFile(last.entry.file, last.text)) {
        // The deletion stays on the stack, so the user can try again once the file's place is free
        // or writable.
        Say(QCoreApplication::translate("LibrarySection", "Not put back: %1 cannot be written")
                .arg(Text(last.entry.file.string())));
        return;
    }
    // `last` refers into deleted_, so the message is made before pop_back() destroys it.
    Say(QCoreApplication::translate("LibrarySection", "Put %1 back in the library").arg(Text(last.entry.name)));
    deleted_.pop_back();
    ShowEntries();
    ShowUndo();
}

// Reads an entry's setup or says why not. `not_read` is the untranslated English text, marked for
// translation where it is passed in and translated here, with the reason put in for its %1.
std::optional<SVantor_Flash> Clibrary_section::SetupOf(const LibraryEntry& entry, const char* not_read)
{
    const SetupRead read = LoadLibraryEntry(entry, shown().image);
    if (!read.image) {
        Say(QCoreApplication::translate("LibrarySection", not_read).arg(SetupProblemText(read.error)));
        return std::nullopt;
    }
    return read.image;
}

// Rebuilds the list and moves the choice to the entry stored in `file`. If no entry has that file,
// the row chosen by ShowEntries() stays.
void Clibrary_section::ShowEntriesChoosing(const std::filesystem::path& file)
{
    ShowEntries();
    for (std::size_t n = 0; n < shown_entries_.size(); ++n)
        if (shown_entries_[n].file == file)
            entries->setCurrentRow(static_cast<int>(n));
}

void Clibrary_section::ShowDifference(const QString& from, const QString& onto,
                                      const std::vector<ElementDifference>& difference)
{
    const QStringList lines = DifferenceLines(difference);
    differences->clear();
    // Given the list as its parent, the item adds itself to it and belongs to it; it is made right
    // after clear(), so it is the first row.
    auto* title = new QListWidgetItem(QCoreApplication::translate("LibrarySection", "%1 -> %2").arg(from, onto),
                                      differences);
    title->setForeground(kTitleAmber);
    // Adding an empty list of lines below does nothing, so this is then the only row under the
    // title.
    if (lines.isEmpty())
        differences->addItem(QCoreApplication::translate("LibrarySection", "No differences"));
    differences->addItems(lines);
}

void Clibrary_section::CompareWithShown(const SVantor_Flash& setup, const QString& name)
{
    // A comparison with the hub drops a pending one between entries; otherwise the next click on
    // the list would complete it and replace this result.
    compared_.reset();
    // The image shown is the base and the setup comes second, so the lines tell what the setup
    // would change.
    const std::vector<ElementDifference> difference = SetupDifference(shown().image, setup);
    ShowDifference(name, QCoreApplication::translate("LibrarySection", "the hub"), difference);
    // Counts the lines rather than the elements, so the number matches what the list shows.
    const int count = static_cast<int>(DifferenceLines(difference).size());
    Say(count == 0 ? QCoreApplication::translate("LibrarySection", "The hub holds this setup already.")
                   : QCoreApplication::translate("LibrarySection", "Differences from the hub: %1").arg(count));
}

void Clibrary_section::OnCompare(QWidget*, QMouseEvent*)
{
    switch (ask_compare()) {
    case CompareWith::none:
        return;
    case CompareWith::hub: {
        const auto entry =
            Chosen(QCoreApplication::translate("LibrarySection", "Not compared: choose an entry first."));
        // Without an entry this stays empty in silence, because Chosen() has already given the
        // reason.
        const auto setup =
            entry ? SetupOf(*entry, QT_TRANSLATE_NOOP("LibrarySection", "Not compared: %1")) : std::nullopt;
        if (setup)
            CompareWithShown(*setup, Text(entry->name));
        return;
    }
    case CompareWith::entry: {
        // The first of two steps: the chosen entry is kept, and the next click on the list
        // supplies the other one in OnEntryClicked. If nothing is chosen, an earlier pending
        // comparison is dropped too.
        compared_ = Chosen(QCoreApplication::translate("LibrarySection", "Not compared: choose an entry first."));
        if (compared_)
            Say(QCoreApplication::translate("LibrarySection", "Click the entry to compare %1 with.")
                    .arg(Text(compared_->name)));
        return;
    }
    case CompareWith::file: {
        const QString path = ask_compare_path(dialog_folder_);
        if (path.isEmpty())
            return;
        // Remembered even if the file then turns out to be unreadable, so another try starts in
        // the same folder.
        dialog_folder_ = QFileInfo(path).absolutePath();
        const SetupRead read = LoadSetupFile(ChosenFile(path), shown().image);
        if (!read.image) {
            Say(QCoreApplication::translate("LibrarySection", "Not compared: %1")
                    .arg(SetupProblemText(read.error)));
            return;
        }
        CompareWithShown(*read.image, QFileInfo(path).fileName());
        return;
    }
    }
}

void Clibrary_section::OnEntryClicked(int row)
{
    // With no comparison pending, a click only chooses an entry, so it ends here.
    if (!compared_ || row < 0 || static_cast<std::size_t>(row) >= shown_entries_.size())
        return;
    // Copied, because the reset below destroys the original. `onto` can stay a reference: nothing
    // in this method rebuilds shown_entries_.
    const LibraryEntry from = *compared_;
    const LibraryEntry& onto = shown_entries_[static_cast<std::size_t>(row)];
    compared_.reset();
    // Each over what the studio shows, as an Apply would lay either on the hub.
    const SetupRead first = LoadLibraryEntry(from, shown().image);
    // If the first entry fails, its result is carried over, so the single check below covers both
    // and reports the error that came first.
    const SetupRead second = first.image ? LoadLibraryEntry(onto, shown().image) : first;
    if (!second.image) {
        Say(QCoreApplication::translate("LibrarySection", "Not compared: %1").arg(SetupProblemText(second.error)));
        return;
    }
    // The clicked entry is the base and the first one is laid on it, which matches the title "from
    // -> onto".
    const std::vector<ElementDifference> difference = SetupDifference(*second.image, *first.image);
    ShowDifference(Text(from.name), Text(onto.name), difference);
    const int count = static_cast<int>(DifferenceLines(difference).size());
    Say(count == 0
            ? QCoreApplication::translate("LibrarySection", "The two entries hold the same setup.")
            : QCoreApplication::translate("LibrarySection", "Differences between the entries: %1").arg(count));
}

void Clibrary_section::OnApply(QWidget*, QMouseEvent*)
{
    const auto entry =
        Chosen(QCoreApplication::translate("LibrarySection", "Not applied: choose an entry first."));
    const auto setup = entry
        ? SetupOf(*entry, QT_TRANSLATE_NOOP("LibrarySection", "Not applied, nothing was sent: %1"))
        : std::nullopt;
    if (!setup)
        return;
    // Said before apply(), so that a result reported at once is not covered by this line.
    Say(QCoreApplication::translate("LibrarySection", "Applying %1...").arg(Text(entry->name)));
    // The callback may run after this handler has returned, so it holds its own copy of the name.
    // It also uses `this`, so the section must still exist when the result arrives.
    apply(*setup, [this, name = Text(entry->name)](const QString& ended) {
        Say(QCoreApplication::translate("LibrarySection", "%1: %2").arg(name, ended));
    });
}

void Clibrary_section::OnRename(QWidget*, QMouseEvent*)
{
    const auto entry =
        Chosen(QCoreApplication::translate("LibrarySection", "Not renamed: choose an entry first."));
    if (!entry)
        return;
    // The dialog starts with the present name and note, so the user can change one and keep the
    // other. Only these two are passed on from its answer.
    const std::optional<LibraryLabel> label =
        ask_label(QCoreApplication::translate("LibrarySection", "Rename the library entry"),
                  {.name = entry->name, .note = entry->note, .hub = entry->hub});
    if (!label)
        return;
    const LibraryResult result = RenameEntry(folder, *entry, label->name, label->note);
    if (!result.entry) {
        Say(QCoreApplication::translate("LibrarySection", "Not renamed: %1")
                .arg(LibraryProblemText(result.error)));
        return;
    }
    Log(LogCategory::setup, LogLevel::info, "library entry renamed into " + result.entry->file.string());
    // Chosen by the file in the result, since a renamed entry may be stored under another file
    // than before.
    ShowEntriesChoosing(result.entry->file);
    Say(QCoreApplication::translate("LibrarySection", "Renamed %1 to %2")
            .arg(Text(entry->name), Text(label->name)));
}

void Clibrary_section::OnDuplicate(QWidget*, QMouseEvent*)
{
    const auto entry =
        Chosen(QCoreApplication::translate("LibrarySection", "Not duplicated: choose an entry first."));
    if (!entry)
        return;
    // The new name is built in the user's language; in English "Wet" becomes "Wet copy".
    const QString name = QCoreApplication::translate("LibrarySection", "%1 copy").arg(Text(entry->name));
    const LibraryResult result = DuplicateEntry(folder, *entry, name.toStdString());
    if (!result.entry) {
        Say(QCoreApplication::translate("LibrarySection", "Not duplicated: %1")
                .arg(LibraryProblemText(result.error)));
        return;
    }
    ShowEntriesChoosing(result.entry->file);
    Say(QCoreApplication::translate("LibrarySection", "Kept a copy as %1").arg(name));
}

void Clibrary_section::OnImport(QWidget*, QMouseEvent*)
{
    const QString path = ask_import_path(dialog_folder_);
    if (path.isEmpty())
        return;
    dialog_folder_ = QFileInfo(path).absolutePath();
    // Named after the file; Rename gives it another name and a note.
    const QString name = QFileInfo(path).completeBaseName();
    // completeBaseName() drops only the last suffix: "wet.v2.json" gives the name "wet.v2".
    const LibraryResult result = ImportIntoLibrary(
        folder, ChosenFile(path), {.name = name.toStdString(), .note = {}, .hub = std::nullopt}, shown().image);
    if (!result.entry) {
        Say(QCoreApplication::translate("LibrarySection", "Not imported: %1")
                .arg(LibraryProblemText(result.error)));
        return;
    }
    // The log gets the path as Qt writes it, with forward slashes; the message to the user has the
    // platform's separators.
    Log(LogCategory::setup, LogLevel::info, "setup file " + path.toStdString() + " imported into the library");
    ShowEntriesChoosing(result.entry->file);
    Say(QCoreApplication::translate("LibrarySection", "Imported %1 into the library").arg(NativePath(path)));
}

void Clibrary_section::OnExport(QWidget*, QMouseEvent*)
{
    const auto entry =
        Chosen(QCoreApplication::translate("LibrarySection", "Not exported: choose an entry first."));
    if (!entry)
        return;
    // The suggestion comes from the entry's name; the user may change both name and folder in the
    // dialog.
    const QString path = ask_export_path(dialog_folder_, Text(ExportFileName(entry->name)));
    if (path.isEmpty())
        return;
    dialog_folder_ = QFileInfo(path).absolutePath();
    // The entry and the list stay as they are, so after an export there is nothing to rebuild,
    // only the outcome to report.
    if (const LibraryProblem problem = ExportEntry(*entry, ChosenFile(path));
        problem.kind != LibraryProblem::Kind::none) {
        Say(QCoreApplication::translate("LibrarySection", "Not exported: %1").arg(LibraryProblemText(problem)));
        return;
    }
    Log(LogCategory::setup, LogLevel::info, "library entry exported to " + path.toStdString());
    Say(QCoreApplication::translate("LibrarySection", "Exported %1 to %2")
            .arg(Text(entry->name), NativePath(path)));
}
