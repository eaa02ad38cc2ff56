/*
 * Moves whole setups between the hub, files, the history list and a printed or PDF sheet. Set
 * builds the labels and has to run before anything that shows a message. Load and Apply hand a
 * setup to load_, which sends it while progress_timer_ polls it through ShowProgress; once there
 * is a result, Finish words it, calls the waiting callback and emits Loaded. sent_as_, replay_,
 * rows_ordered_ and apply_ended_ carry what the start knew over to that end. File and print
 * dialogs are callbacks filled in by the constructor; compare, save_sheet and print_sheet have to
 * be set from outside before their buttons are used.
 */
#include "ui/screens/setup_section.h"

#include "core/device/image_access.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/image/flash.h"
#include "core/log/log.h"
#include "core/rpm/shift_lights.h"
#include "core/setup/setup_store.h"
#include "ui/access/access_events.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"
#include "ui/screens/hub_notes.h"
#include "ui/screens/lock_panel_access.h"
#include "ui/screens/setup_words.h"
#include "ui/window/dark_look.h"
#include "ui/window/file_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QTreeWidget>
#include <chrono>
#include <utility>

namespace {
const QColor kHeadingGrey(118, 118, 118);
const QColor kButtonGrey(40, 40, 40);
const QColor kTrackGrey(73, 73, 73);
const QColor kFillAmber(255, 187, 40);
// At 400 pixels each percent of progress is exactly 4 pixels wide.
constexpr int kTrackWidth = 400;
// The history's list: seven rows show, the rest scroll.
constexpr QPoint kHistoryListAt(55, 385);
constexpr QSize kHistoryListSize(620, 170);
// Wide enough for the longest date and cause at every scale and in both languages.
constexpr int kHistoryDateWidth = 150;
// With the date column this takes 380 of the list's 620 pixels; the last column stretches over the
// other 240.
constexpr int kHistoryCauseWidth = 230;
// Restore and Compare beside the list, one under the other.
constexpr int kHistoryButtonStep = 38;
// The bar follows the sending at a pace the eye takes as smooth.
constexpr int kProgressTickMs = 30;
// A message names at most this many items of each finding, then counts the rest.
constexpr int kNamedItems = 6;

// The first few names, then how many more.
QString Names(const std::vector<std::string>& items)
{
    QStringList names;
    for (std::size_t n = 0; n < items.size() && n < kNamedItems; ++n)
        names << QString::fromStdString(items[n]);
    const QString text = names.join(QCoreApplication::translate("SetupSection", ", "));
    // Exactly six items are all named, with no count after them.
    if (items.size() <= kNamedItems)
        return text;
    // Eight items give the first six names "and 2 more".
    return QCoreApplication::translate("SetupSection", "%1 and %2 more").arg(text).arg(items.size() - kNamedItems);
}

// A Load asked for without a hub, and one whose hub went away before it started.
QString NoHub()
{
    return QCoreApplication::translate("SetupSection",
                                       "Not loaded: no hub is connected. Plug the hub in and load again.");
}

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// a cause is added. A value outside the list gives an empty text.
QString CauseText(HistoryCause cause)
{
    switch (cause) {
    case HistoryCause::read:
        return QCoreApplication::translate("SetupSection", "Read from the hub");
    case HistoryCause::edits:
        return QCoreApplication::translate("SetupSection", "Edits in the studio");
    case HistoryCause::load:
        return QCoreApplication::translate("SetupSection", "Before a Load");
    case HistoryCause::firmware:
        return QCoreApplication::translate("SetupSection", "Before a firmware update");
    case HistoryCause::restore:
        return QCoreApplication::translate("SetupSection", "Restored from the history");
    }
    return {};
}

// "2027-01-03 11:48", "Read from the hub", "12 settings changed", the date in the user's
// time.
QStringList EntryRow(const HistoryEntry& entry)
{
    // QDateTime counts in milliseconds, so a finer clock is cut down to them. The row shows
    // minutes only: two entries from the same minute carry the same date text.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(entry.when.time_since_epoch());
    const QString date = QDateTime::fromMSecsSinceEpoch(ms.count()).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString changed = entry.differences == 1
        ? QCoreApplication::translate("SetupSection", "1 setting changed")
        : QCoreApplication::translate("SetupSection", "%1 settings changed").arg(entry.differences);
    return {date, CauseText(entry.cause), changed};
}

// Works in the button's own coordinates, so the text has to be a child of the button and both need
// their final size. On a button 135 wide, a text 75 wide goes to 67 - 37 = 30.
void CentreText(MyLabel* text)
{
    const QWidget* button = text->parentWidget();
    text->move(button->width() / 2 - text->width() / 2, button->height() / 2 - text->height() / 2);
}
}  // namespace

Csetup_section::Csetup_section(SVantor_Flash& image, CEdits& edits)
    : folder_(QDir::homePath()),
      image_(image),
      edits_(edits),
      link_(edits.Link()),
      load_(edits)
{
    const QString setup_files = QCoreApplication::translate("SetupSection", "Setup files (*.json);;All files (*)");
    // The filter text is captured by value because it is a local of the constructor. parent is
    // read through this at the time of the call, so it may be set after construction.
    ask_save_path = [this, setup_files](const QString& folder) {
        return AskFilePath(parent, QFileDialog::AcceptSave,
                           QCoreApplication::translate("SetupSection", "Save setup"),
                           QDir(folder).filePath(QStringLiteral("wheel-setup.json")), setup_files);
    };
    ask_load_path = [this, setup_files](const QString& folder) {
        return AskFilePath(parent, QFileDialog::AcceptOpen,
                           QCoreApplication::translate("SetupSection", "Load setup"), folder, setup_files);
    };
    ask_sheet_output = [this] {
        QMenu menu(parent);
        UseDarkLook(&menu);
        menu.setFont(l[9]->font());
        const QAction* pdf = menu.addAction(QCoreApplication::translate("SetupSection", "Save as PDF..."));
        const QAction* printer = menu.addAction(QCoreApplication::translate("SetupSection", "Print..."));
        // Opens at the button's lower left corner and waits. Dismissing the menu gives null, which
        // matches neither action and ends as SheetOutput::none.
        const QAction* chosen = menu.exec(l[15]->mapToGlobal(QPoint(0, l[15]->height())));
        return chosen == pdf ? SheetOutput::pdf : chosen == printer ? SheetOutput::printer : SheetOutput::none;
    };
    ask_sheet_path = [this](const QString& folder) {
        return AskFilePath(parent, QFileDialog::AcceptSave,
                           QCoreApplication::translate("SetupSection", "Save the setup sheet as PDF"),
                           QDir(folder).filePath(QStringLiteral("setup-sheet.pdf")),
                           QCoreApplication::translate("SetupSection", "PDF files (*.pdf);;All files (*)"));
    };
    ask_printer = [this](QPrinter& printer) {
        // The dialog writes the choices into the caller's printer, which is why it is passed by
        // reference and made before the question.
        QPrintDialog dialog(&printer, parent);
        UseDarkLook(&dialog);
        return dialog.exec() == QDialog::Accepted;
    };
    // Only the interval is set here; StartProgress starts the timer and ShowProgress stops it.
    progress_timer_.setInterval(kProgressTickMs);
    connect(&progress_timer_, &QTimer::timeout, this, &Csetup_section::ShowProgress);
}

// Needs parent to be set. The order inside matters: the labels come first, because the list
// borrows their font and text, then the history, and the description for assistive technology
// last, when the controls exist.
void Csetup_section::Set()
{
    constexpr StudioFace kMedium = StudioFace::Medium;
    // The entry numbers are the indexes into l used by the other methods, so renumbering one means
    // changing its uses too. Places that follow the list are worked out from it: Restore stands at
    // x = 55 + 620 + 20 = 695, y = 385, and Compare 38 lower at 423.
    const FixedLabel labels[] = {
        {.entry = 1,
         .at = {55, 135},
         .text = QT_TRANSLATE_NOOP("SetupSection", "Setup files"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 2,
         .at = {55, 165},
         .text = QT_TRANSLATE_NOOP(
             "SetupSection", "Keep the whole setup of the wheel in a file, or put one from a file onto the hub"),
         .points = 10.5,
         .colour = kHeadingGrey},
        {.entry = 3, .at = {55, 200}, .size = {135, 32}},
        {.entry = 4, .at = {210, 200}, .size = {135, 32}},
        {.entry = 5,
         .parent = 3,
         .text = QT_TRANSLATE_NOOP("SetupSection", "Save setup"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 6,
         .parent = 4,
         .text = QT_TRANSLATE_NOOP("SetupSection", "Load setup"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 15, .at = {365, 200}, .size = {180, 32}},
        {.entry = 16,
         .parent = 15,
         .text = QT_TRANSLATE_NOOP("SetupSection", "Print / Save as PDF"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 7, .at = {55, 250}, .size = {kTrackWidth, 6}},
        {.entry = 8, .parent = 7, .size = {0, 6}},
        {.entry = 19, .at = {55 + kTrackWidth + 10, 245}, .points = 9, .colour = kHeadingGrey},
        {.entry = 9, .at = {55, 270}, .points = 10.5},
        {.entry = 10,
         .at = {55, 320},
         .text = QT_TRANSLATE_NOOP("SetupSection", "Setup history"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 11,
         .at = {55, 350},
         .text = QT_TRANSLATE_NOOP(
             "SetupSection", "The hub's setup is kept here after every complete read and edit, the newest first"),
         .points = 10.5,
         .colour = kHeadingGrey},
        {.entry = 12,
         .at = {kHistoryListAt.x() + kHistoryListSize.width() + 20, kHistoryListAt.y()},
         .size = {135, 32}},
        {.entry = 13,
         .parent = 12,
         .text = QT_TRANSLATE_NOOP("SetupSection", "Restore"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 17,
         .at = {kHistoryListAt.x() + kHistoryListSize.width() + 20, kHistoryListAt.y() + kHistoryButtonStep},
         .size = {135, 32}},
        {.entry = 18,
         .parent = 17,
         .text = QT_TRANSLATE_NOOP("SetupSection", "Compare"),
         .face = kMedium,
         .points = 10.5},
    };
    BuildLabels(l, parent, labels, "SetupSection");
    // Each button with its text.
    for (const auto& [button, text] :
         {std::pair{3, 5}, std::pair{4, 6}, std::pair{15, 16}, std::pair{12, 13}, std::pair{17, 18}}) {
        l[button]->SetBackColor(kButtonGrey);
        l[button]->setCursor(Qt::PointingHandCursor);
        CentreText(l[text]);
        // The text sits on the button and must not take its clicks.
        l[text]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    l[7]->SetBackColor(kTrackGrey);
    l[8]->SetBackColor(kFillAmber);
    // Hiding the track hides the fill as well, which is its child. The percent text stands beside
    // the track and has to be hidden by itself.
    l[7]->hide();
    l[19]->hide();
    connect(l[3], &MyLabel::MouseDown, this, &Csetup_section::OnSave);
    connect(l[4], &MyLabel::MouseDown, this, &Csetup_section::OnLoad);
    connect(l[15], &MyLabel::MouseDown, this, &Csetup_section::OnSheet);
    connect(l[12], &MyLabel::MouseDown, this, &Csetup_section::OnRestore);
    connect(l[17], &MyLabel::MouseDown, this, &Csetup_section::OnCompare);
    l[12]->setToolTip(
        QCoreApplication::translate("SetupSection", "Loads the chosen setup onto the hub; undo takes it back"));
    l[17]->setToolTip(QCoreApplication::translate(
        "SetupSection", "Lists, beside the library, what the chosen setup would change on the hub"));

    entries = new QTreeWidget(parent);
    entries->setGeometry(QRect(kHistoryListAt, kHistoryListSize));
    entries->setFont(l[9]->font());
    entries->setFrameShape(QFrame::NoFrame);
    entries->setColumnCount(3);
    entries->setHeaderHidden(true);
    entries->setRootIsDecorated(false);
    entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entries->header()->setStretchLastSection(true);
    entries->setColumnWidth(0, kHistoryDateWidth);
    entries->setColumnWidth(1, kHistoryCauseWidth);
    entries->setStyleSheet(QStringLiteral("QTreeWidget { background: #282828; color: white; }"
                                          "QTreeWidget::item { padding: 2px 0px; }"
                                          "QTreeWidget::item:selected { background: #494949; color: #ffbb28; }"));
    entries->setAccessibleName(l[10]->text());
    // QRect::right() is x + width - 1, so adding 21 leaves a gap of 20 pixels after the heading.
    l[14] = MakeNoticeLabel(parent, {l[10]->geometry().right() + 21, l[10]->y()});
    ShowHistory();
    DescribeSetupSection(*this);
}

// Fills the list so that row n is shown_entries_[n]. ChosenEntry and OnCompare rely on that, so
// the rows must not be sorted or filtered on their own. Without a history callback the list is
// simply empty.
void Csetup_section::ShowHistory()
{
    shown_entries_ = history ? history() : std::vector<HistoryEntry>{};
    entries->clear();
    for (const HistoryEntry& entry : shown_entries_)
        entries->addTopLevelItem(new QTreeWidgetItem(EntryRow(entry)));
    // The first row is chosen at once, so Restore and Compare have an entry to work on without a
    // click in the list.
    if (!shown_entries_.empty())
        entries->setCurrentItem(entries->topLevelItem(0));
}

void Csetup_section::ShowHistoryProblem(const QString& shown)
{
    // The space left of the heading is kept free on the right too: with the heading at 55 and the
    // notice at 175, a parent 900 wide leaves 900 - 175 - 55 = 670. An empty text hides the
    // notice.
    l[14]->setText(BrokenToWidth(shown, l[14]->font(), parent->width() - l[14]->x() - l[10]->x()));
    l[14]->setVisible(!shown.isEmpty());
}

// Reads the chosen entry into an image, or says why there is none and returns nothing, so callers
// only have to stop. refused arrives translated; not_read is a marked literal that is translated
// here and needs a %1 for the problem.
std::optional<SVantor_Flash> Csetup_section::ChosenEntry(const QString& refused, const char* not_read)
{
    // With nothing chosen the index is -1, which the check below catches together with a row past
    // the entries.
    const int row = entries->indexOfTopLevelItem(entries->currentItem());
    if (row < 0 || static_cast<std::size_t>(row) >= shown_entries_.size()) {
        Say(refused);
        return std::nullopt;
    }
    const SetupRead read = LoadEntry(shown_entries_[static_cast<std::size_t>(row)], ImageCopy(link_, image_));
    if (!read.image) {
        Say(QCoreApplication::translate("SetupSection", not_read).arg(SetupProblemText(read.error)));
        return std::nullopt;
    }
    return read.image;
}

void Csetup_section::OnRestore(QWidget*, QMouseEvent*)
{
    if (Loading())
        return;
    // Asked before the entry is read, so that a missing hub gets the message about restoring and
    // not the one Load would give.
    if (!link_.opened) {
        Say(QCoreApplication::translate("SetupSection",
                                        "Not restored: no hub is connected. Plug the hub in and restore again."));
        return;
    }
    const std::optional<SVantor_Flash> setup = ChosenEntry(
        QCoreApplication::translate("SetupSection", "Not restored: choose an entry of the setup history first."),
        QT_TRANSLATE_NOOP("SetupSection", "Not restored, nothing was sent: %1"));
    if (setup)
        Load(*setup, HistoryCause::restore);
}

// Sends nothing to the hub, so unlike OnRestore it asks neither for a connected hub nor whether a
// Load is running.
void Csetup_section::OnCompare(QWidget*, QMouseEvent*)
{
    const std::optional<SVantor_Flash> setup = ChosenEntry(
        QCoreApplication::translate("SetupSection", "Not compared: choose an entry of the setup history first."),
        QT_TRANSLATE_NOOP("SetupSection", "Not compared: %1"));
    if (!setup)
        return;
    // ChosenEntry has just accepted the current row, so the index is in range here without a
    // second check.
    const QStringList row =
        EntryRow(shown_entries_[static_cast<std::size_t>(entries->indexOfTopLevelItem(entries->currentItem()))]);
    compare(*setup, QCoreApplication::translate("SetupSection", "History %1").arg(row[0]));
}

// Gives the line as Say fitted it to the panel. Apply and Finish pass it on to the caller, who
// then hears the same words as the user sees.
QString Csetup_section::Message() const
{
    return l[9]->text();
}

void Csetup_section::Say(const QString& text)
{
    // Kept inside the panel's margins on both sides, however long a file's problem is.
    l[9]->setText(BrokenToWidth(text, l[9]->font(), parent->width() - 2 * l[9]->x()));
    // Told after the label has its new text, since only the label is passed.
    TellStatus(l[9]);
}

void Csetup_section::OnSave(QWidget*, QMouseEvent*)
{
    if (Loading())
        return;
    // An empty path means the dialog was cancelled: the folder and the message stay as they were.
    const QString path = ask_save_path(folder_);
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    // Works without a connected hub, as the text is made from the studio's image. The time is UTC,
    // so the ISO text ends in Z, as in 2027-01-03T11:48:00Z.
    const std::string text = SetupText(ImageCopy(link_, image_), link_.rev,
                                       QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    const SetupSaved written = SaveSetupFile(ChosenFile(path), text);
    if (written) {
        Log(LogCategory::setup, LogLevel::info, "setup saved to " + path.toStdString());
        // The file holds what the studio shows; where that is not the hub's, it says so.
        const std::vector<HubSetting> unread = UnreadSettings(edits_.Mirrored());
        const QString saved =
            QCoreApplication::translate("SetupSection", "Setup saved to %1").arg(QDir::toNativeSeparators(path));
        // The note's own marker is filled in before it is joined to the saved text, so a %1 in the
        // file's path cannot be taken for it.
        Say(unread.empty() ? saved
                           : saved +
                    QCoreApplication::translate("SetupSection",
                                                ". %1; the file holds the studio's values for them")
                        .arg(UnreadNote(unread)));
    } else
        Say(QCoreApplication::translate("SetupSection", "Not saved: %1 cannot be written (%2)")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(written.error.message())));
}

void Csetup_section::OnSheet(QWidget*, QMouseEvent*)
{
    if (Loading())
        return;
    switch (ask_sheet_output()) {
    case SheetOutput::pdf:
        SaveSheet();
        break;
    case SheetOutput::printer:
        PrintSheet();
        break;
    case SheetOutput::none:
        break;
    }
}

void Csetup_section::SaveSheet()
{
    const QString path = ask_sheet_path(folder_);
    if (path.isEmpty())
        return;
    // Remembered before the sheet is written, so the next dialog opens in this folder even when
    // the writing fails.
    folder_ = QFileInfo(path).absolutePath();
    const QString shown = QDir::toNativeSeparators(path);
    if (save_sheet(path)) {
        Log(LogCategory::setup, LogLevel::info, "setup sheet saved to " + path.toStdString());
        Say(QCoreApplication::translate("SetupSection", "Setup sheet saved to %1").arg(shown));
    } else
        Say(QCoreApplication::translate("SetupSection", "Not saved: %1 cannot be written").arg(shown));
}

void Csetup_section::PrintSheet()
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled print dialog leaves the message line as it was.
    if (!ask_printer(printer))
        return;
    Say(print_sheet(printer)
            ? QCoreApplication::translate("SetupSection", "Setup sheet sent to the printer.")
            : QCoreApplication::translate("SetupSection", "Not printed: the printer did not start."));
}

void Csetup_section::OnLoad(QWidget*, QMouseEvent*)
{
    if (Loading())
        return;
    // Asked before the dialog, so the user does not pick a file that could not be sent anyway.
    if (!link_.opened) {
        Say(NoHub());
        return;
    }
    const QString path = ask_load_path(folder_);
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    // The file is read completely before anything is sent, so a file with a problem leaves the hub
    // untouched.
    const SetupRead read = LoadSetupFile(ChosenFile(path), ImageCopy(link_, image_));
    if (!read.image) {
        Say(QCoreApplication::translate("SetupSection", "Not loaded, nothing was sent: %1")
                .arg(SetupProblemText(read.error)));
        return;
    }
    // The rows are edited with the highest threshold at the top; a file running the other
    // way is put in order before it is sent, and the end of the Load says so.
    SVantor_Flash setup = *read.image;
    const bool ordered = OrderRowsByThreshold(setup);
    Load(setup, HistoryCause::read);
    // Set after Load, which clears the flag when it starts. Loading() keeps it off when Load
    // refused, for then there is no end at which to mention the order.
    rows_ordered_ = ordered && Loading();
}

// Answers true, with the reason already on the message line, when the screens show something other
// than the hub. Without a showing_hub callback the hub counts as shown.
bool Csetup_section::ShowsDocument()
{
    if (!showing_hub || showing_hub())
        return false;
    Say(QCoreApplication::translate(
        "SetupSection", "Nothing was sent: the screens show a setup document. Choose Edit the hub first."));
    return true;
}

// Starts sending a whole setup and returns at once; the end comes through ShowProgress. It does
// not ask Loading() itself: OnLoad and OnRestore do so before they call it.
void Csetup_section::Load(const SVantor_Flash& setup, HistoryCause sent_as, Replay replay)
{
    // With no hub there is no "Edit the hub" to choose: that is what to say.
    if (!link_.opened) {
        Say(NoHub());
        return;
    }
    if (ShowsDocument())
        return;
    // Cleared before the start and set only after it, so a refused start leaves no cause behind.
    sent_as_.reset();
    if (!load_.Start(setup)) {
        Say(NoHub());
        return;
    }
    sent_as_ = sent_as;
    replay_ = replay;
    rows_ordered_ = false;
    switch (replay) {
    case Replay::none:
        Say(QCoreApplication::translate("SetupSection", "Loading the setup onto the hub..."));
        break;
    case Replay::undo:
        Say(QCoreApplication::translate("SetupSection", "Undoing the Load: sending the setup from before it..."));
        break;
    case Replay::redo:
        Say(QCoreApplication::translate("SetupSection", "Redoing the Load: sending the setup again..."));
        break;
    }
    StartProgress();
}

// Sends only the settings that differ. ended is called once on each way out: at once when nothing
// is started, otherwise from Finish. It may be empty.
void Csetup_section::Apply(const SVantor_Flash& setup, std::function<void(const QString& ended)> ended)
{
    if (Loading()) {
        // The running Load keeps the message line; only the caller hears why.
        if (ended)
            ended(QCoreApplication::translate("SetupSection", "Not applied: a setup is being sent to the hub."));
        return;
    }
    // Captures by reference, which holds because it is used only before Apply returns.
    const auto end_now = [&](const QString& said) {
        Say(said);
        if (ended)
            ended(said);
    };
    const QString no_hub = QCoreApplication::translate(
        "SetupSection", "Not applied: no hub is connected. Plug the hub in and apply again.");
    // With no hub there is no "Edit the hub" to choose: that is what to say.
    if (!link_.opened) {
        end_now(no_hub);
        return;
    }
    if (ShowsDocument()) {
        // ShowsDocument has already put its reason on the message line, so it is passed on and not
        // said again.
        if (ended)
            ended(Message());
        return;
    }
    sent_as_.reset();
    switch (load_.StartDifferences(setup)) {
    case CSetupLoad::Apply::refused:
        end_now(no_hub);
        return;
    case CSetupLoad::Apply::nothing_to_send:
        end_now(
            QCoreApplication::translate("SetupSection", "The hub holds this setup already: nothing was sent."));
        return;
    case CSetupLoad::Apply::started:
        break;
    }
    // Moved away only once the sending has started: the returns above still need ended for their
    // own answer.
    apply_ended_ = std::move(ended);
    sent_as_ = HistoryCause::read;
    replay_ = Replay::none;
    rows_ordered_ = false;
    Say(QCoreApplication::translate("SetupSection", "Sending what differs to the hub..."));
    StartProgress();
}

void Csetup_section::StartProgress()
{
    // Put back to 0 before the bar is shown, or it would come up with the state of the last Load.
    ShowProgressAt(0);
    l[7]->show();
    l[19]->show();
    progress_timer_.start();
}

void Csetup_section::ShowProgressAt(int percent)
{
    // The fill takes the track's height: an empty fill in the table sizes itself to no text.
    l[8]->resize(kTrackWidth * percent / 100, l[7]->height());
    l[19]->setText(QCoreApplication::translate("SetupSection", "%1 %").arg(percent));
}

void Csetup_section::ShowProgress()
{
    ShowProgressAt(load_.Percent());
    if (const auto result = load_.TakeResult()) {
        // Stopped before Finish, whose callback may start the next Apply: stopping afterwards
        // would halt the timer of that new one.
        progress_timer_.stop();
        Finish(*result);
    }
}

// Empty findings mean the read back agreed in full, and only then is the hub said to hold all of
// it. Otherwise the findings follow "but", so they have to read as the rest of a sentence.
QString Csetup_section::LoadedText(Replay replay, const QString& findings)
{
    switch (replay) {
    case Replay::undo:
        return findings.isEmpty()
            ? QCoreApplication::translate("SetupSection",
                                          "Load undone: the hub holds all of the setup from before it.")
            : QCoreApplication::translate("SetupSection", "Load undone, but %1").arg(findings);
    case Replay::redo:
        return findings.isEmpty()
            ? QCoreApplication::translate("SetupSection", "Load redone: the hub holds all of the setup again.")
            : QCoreApplication::translate("SetupSection", "Load redone, but %1").arg(findings);
    case Replay::none:
        break;
    }
    return findings.isEmpty()
        ? QCoreApplication::translate("SetupSection", "Setup loaded: the hub holds all of it.")
        : QCoreApplication::translate("SetupSection", "Setup sent, but %1").arg(findings);
}

void Csetup_section::Finish(const SetupLoadResult& result)
{
    // Hidden before the callback below runs, so that a bar shown by a newly started Apply stays
    // up.
    l[7]->hide();
    l[19]->hide();
    switch (result.outcome) {
    case SetupLoadResult::Outcome::checked: {
        // The image now holds what was sent, and the read back says which of it the hub holds.
        edits_.Mirror(result.answers);
        QStringList findings;
        if (!result.differing.empty())
            findings << QCoreApplication::translate("SetupSection", "the hub holds other values for %1")
                            .arg(Names(result.differing));
        // A setting the hub did not answer for still shows what was sent: only the hub's
        // silence is known, never that it holds the setting.
        if (!result.unread.empty())
            findings << QCoreApplication::translate("SetupSection", "the hub did not answer the read back of %1")
                            .arg(Names(result.unread));
        // With both findings the text reads like "the hub holds other values for A, B; and the hub
        // did not answer the read back of C".
        const QString found = findings.join(QCoreApplication::translate("SetupSection", "; and "));
        const QString loaded = LoadedText(replay_, found);
        Say(rows_ordered_
                ? QCoreApplication::translate("SetupSection",
                                              "%1 The file's RPM thresholds ran upwards: its map rows were "
                                              "put in order with them, the highest at the top, so the "
                                              "shift lights show the same.")
                      .arg(loaded)
                : loaded);
        break;
    }
    case SetupLoadResult::Outcome::unplugged:
        // Cleared here and for a stopped Load, so of the three outcomes only a checked one keeps
        // its cause.
        sent_as_.reset();
        Say(QCoreApplication::translate("SetupSection",
                                        "Loading stopped: the hub went away after %1 of %2 settings. Plug it in "
                                        "again; the studio then shows what it holds.")
                .arg(load_.Sent())
                .arg(load_.Total()));
        break;
    case SetupLoadResult::Outcome::stopped:
        sent_as_.reset();
        break;
    }
    if (apply_ended_) {
        // Whole means read back with no differing and no unanswered setting; sending everything is
        // not enough.
        const bool whole = result.outcome == SetupLoadResult::Outcome::checked && result.differing.empty() &&
            result.unread.empty();
        // A stopped Load puts nothing on the message line, so its text is made here. One that was
        // unplugged or has findings passes on what Say has just shown.
        const QString ended = result.outcome == SetupLoadResult::Outcome::stopped
            ? QCoreApplication::translate("SetupSection", "stopped after %1 of %2 settings.")
                  .arg(load_.Sent())
                  .arg(load_.Total())
            : !whole ? Message()
            : load_.Total() == 1
            ? QCoreApplication::translate("SetupSection", "1 setting sent and read back; the hub holds it.")
            : QCoreApplication::translate("SetupSection",
                                          "%1 settings sent and read back; the hub holds them all.")
                  .arg(load_.Total());
        // The member is emptied before the call, so the callback runs once and may itself call
        // Apply, whose new callback is then not overwritten.
        std::exchange(apply_ended_, {})(ended);
    }
    // Emitted for each outcome, unplugged and stopped included, and after the callback.
    emit Loaded();
}
