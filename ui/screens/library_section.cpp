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

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace {
const QColor kButtonGrey(40, 40, 40);
// Right of the setup files and the history, down to the history's foot.
constexpr int kLeft = 860;
constexpr int kWidth = 270;
constexpr QPoint kListAt(kLeft, 165);
constexpr QSize kListSize(kWidth, 160);
constexpr QPoint kDifferencesAt(kLeft, 335);
constexpr QSize kDifferencesSize(kWidth, 105);
constexpr QSize kButtonSize(130, 32);
constexpr int kButtonGap = 10;
constexpr int kFirstButtonRow = 450;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// "2027-01-03 11:48" in the user's time, from the file's "2027-01-03T11:48:10Z"; the
// file's own words when they are no time.
QString Date(const std::string& saved)
{
    const QDateTime when = QDateTime::fromString(Text(saved), Qt::ISODate);
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : Text(saved);
}

// The name on the first line, the date and the note under it.
QString Row(const LibraryEntry& entry)
{
    const QString second = entry.note.empty()
        ? Date(entry.saved)
        : QCoreApplication::translate("LibrarySection", "%1 - %2").arg(Date(entry.saved), Text(entry.note));
    return Text(entry.name) + QLatin1Char('\n') + second;
}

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

void CentreText(MyLabel* text)
{
    const QWidget* button = text->parentWidget();
    text->move(button->width() / 2 - text->width() / 2, button->height() / 2 - text->height() / 2);
}

QPoint ButtonAt(int row, int column)
{
    return {kLeft + column * (kButtonSize.width() + kButtonGap),
            kFirstButtonRow + row * (kButtonSize.height() + kButtonGap)};
}
}  // namespace

void Clibrary_section::Set()
{
    if (!ask_label) {
        ask_label = [this]() -> std::optional<LibraryLabel> {
            QDialog dialog(parent);
            dialog.setWindowTitle(QCoreApplication::translate("LibrarySection", "Save the setup in the library"));
            auto* name = new QLineEdit(&dialog);
            auto* note = new QLineEdit(&dialog);
            note->setPlaceholderText(QCoreApplication::translate("LibrarySection", "Car 12 - Spa wet, driver B"));
            auto* form = new QFormLayout(&dialog);
            form->addRow(QCoreApplication::translate("LibrarySection", "Name"), name);
            form->addRow(QCoreApplication::translate("LibrarySection", "Note"), note);
            auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
            form->addRow(buttons);
            connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
            connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
            UseDarkLook(&dialog);
            if (dialog.exec() != QDialog::Accepted || name->text().trimmed().isEmpty())
                return std::nullopt;
            return LibraryLabel{.name = name->text().trimmed().toStdString(),
                                .note = note->text().toStdString(),
                                .hub = std::nullopt};
        };
    }
    constexpr StudioFace kMedium = StudioFace::Medium;
    const FixedLabel labels[] = {
        {.entry = 0,
         .at = {kLeft, 135},
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Library"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 1, .at = ButtonAt(0, 0), .size = kButtonSize},
        {.entry = 2,
         .parent = 1,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Open"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 3, .at = ButtonAt(0, 1), .size = kButtonSize},
        {.entry = 4,
         .parent = 3,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Save as"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 5, .at = ButtonAt(1, 0), .size = kButtonSize},
        {.entry = 6,
         .parent = 5,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Delete"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 7, .at = ButtonAt(1, 1), .size = kButtonSize},
        {.entry = 8,
         .parent = 7,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Undo delete"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 10, .at = ButtonAt(2, 0), .size = kButtonSize},
        {.entry = 11,
         .parent = 10,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Compare"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 12, .at = ButtonAt(2, 1), .size = kButtonSize},
        {.entry = 13,
         .parent = 12,
         .text = QT_TRANSLATE_NOOP("LibrarySection", "Apply"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 9, .at = ButtonAt(3, 0), .points = 10.5},
    };
    BuildLabels(l, parent, labels, "LibrarySection");
    for (const auto& [button, text] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{5, 6}, std::pair{7, 8},
                                       std::pair{10, 11}, std::pair{12, 13}}) {
        l[button]->SetBackColor(kButtonGrey);
        l[button]->setCursor(Qt::PointingHandCursor);
        CentreText(l[text]);
        l[text]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(l[1], &MyLabel::MouseDown, this, &Clibrary_section::OnOpen);
    connect(l[3], &MyLabel::MouseDown, this, &Clibrary_section::OnSaveAs);
    connect(l[5], &MyLabel::MouseDown, this, &Clibrary_section::OnDelete);
    connect(l[7], &MyLabel::MouseDown, this, &Clibrary_section::OnUndoDelete);
    connect(l[10], &MyLabel::MouseDown, this, &Clibrary_section::OnCompare);
    connect(l[12], &MyLabel::MouseDown, this, &Clibrary_section::OnApply);
    l[12]->setToolTip(QCoreApplication::translate(
        "LibrarySection",
        "Sends only the settings in which the chosen setup differs from the hub; undo takes it back"));
    l[1]->setToolTip(QCoreApplication::translate(
        "LibrarySection", "Opens the chosen setup as a document: edits change it, nothing is sent"));
    l[3]->setToolTip(
        QCoreApplication::translate("LibrarySection", "Keeps the setup the studio shows under a name and a note"));

    entries = new QListWidget(parent);
    entries->setGeometry(QRect(kListAt, kListSize));
    entries->setFont(l[9]->font());
    entries->setFrameShape(QFrame::NoFrame);
    entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entries->setStyleSheet(QStringLiteral("QListWidget { background: #282828; color: white; }"
                                          "QListWidget::item { padding: 3px 4px; }"
                                          "QListWidget::item:selected { background: #494949; color: #ffbb28; }"));
    entries->setAccessibleName(l[0]->text());
    differences = new QListWidget(parent);
    differences->setGeometry(QRect(kDifferencesAt, kDifferencesSize));
    differences->setFont(l[9]->font());
    differences->setFrameShape(QFrame::NoFrame);
    differences->setWordWrap(true);
    differences->setSelectionMode(QAbstractItemView::NoSelection);
    differences->setStyleSheet(QStringLiteral("QListWidget { background: #1c1c1c; color: #bbbbbb; }"));
    differences->setAccessibleName(l[11]->text());
    ShowEntries();
    ShowUndo();
    DescribeLibrarySection(*this);
}

void Clibrary_section::ShowEntries()
{
    const int row = entries->currentRow();
    shown_entries_ = folder.empty() ? std::vector<LibraryEntry>{} : ListLibrary(folder);
    entries->clear();
    for (const LibraryEntry& entry : shown_entries_)
        entries->addItem(Row(entry));
    if (!shown_entries_.empty())
        entries->setCurrentRow(std::clamp(row, 0, static_cast<int>(shown_entries_.size()) - 1));
}

QString Clibrary_section::Message() const
{
    return l[9]->text();
}

void Clibrary_section::Say(const QString& text)
{
    l[9]->setText(BrokenToWidth(text, l[9]->font(), kWidth));
    TellStatus(l[9]);
}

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
    l[7]->setEnabled(!deleted_.empty());
    l[8]->SetForeColor(deleted_.empty() ? QColor(118, 118, 118) : QColor(Qt::white));
}

void Clibrary_section::OnSaveAs(QWidget*, QMouseEvent*)
{
    const std::optional<LibraryLabel> label = ask_label();
    if (!label)
        return;
    Shown setup = shown();
    LibraryLabel kept = *label;
    kept.hub = setup.hub;
    const LibraryResult result =
        SaveToLibrary(folder, kept, setup.image, setup.release,
                      QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    if (!result.entry) {
        Say(QCoreApplication::translate("LibrarySection", "Not saved: %1").arg(LibraryProblemText(result.error)));
        return;
    }
    Log(LogCategory::setup, LogLevel::info, "setup saved in the library as " + result.entry->file.string());
    ShowEntries();
    for (std::size_t n = 0; n < shown_entries_.size(); ++n)
        if (shown_entries_[n].file == result.entry->file)
            entries->setCurrentRow(static_cast<int>(n));
    Say(QCoreApplication::translate("LibrarySection", "Saved in the library as %1").arg(Text(label->name)));
}

void Clibrary_section::OnOpen(QWidget*, QMouseEvent*)
{
    const auto entry = Chosen(QCoreApplication::translate("LibrarySection", "Not opened: choose an entry first."));
    if (!entry)
        return;
    const SetupRead read = LoadLibraryEntry(*entry, shown().image);
    if (!read.image) {
        Say(QCoreApplication::translate("LibrarySection", "Not opened: %1").arg(SetupProblemText(read.error)));
        return;
    }
    document_ = std::make_unique<CSetupDocument>(
        *read.image, SetupOrigin{.kind = SetupOrigin::Kind::library, .file = entry->file, .hub = entry->hub});
    document_name_ = Text(entry->name);
    Say(QCoreApplication::translate("LibrarySection", "Opened %1").arg(document_name_));
    emit Opened();
}

void Clibrary_section::OnDelete(QWidget*, QMouseEvent*)
{
    const auto entry =
        Chosen(QCoreApplication::translate("LibrarySection", "Not deleted: choose an entry first."));
    if (!entry)
        return;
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
    deleted_.push_back({*entry, std::move(*text)});
    ShowEntries();
    ShowUndo();
    Say(QCoreApplication::translate("LibrarySection", "Deleted %1; Undo delete puts it back")
            .arg(Text(entry->name)));
}

void Clibrary_section::OnUndoDelete(QWidget*, QMouseEvent*)
{
    if (deleted_.empty())
        return;
    const Deleted& last = deleted_.back();
    // A new entry may have taken the file's name since; it is never written over.
    if (std::filesystem::exists(last.entry.file) || !SaveSetupFile(last.entry.file, last.text)) {
        Say(QCoreApplication::translate("LibrarySection", "Not put back: %1 cannot be written")
                .arg(Text(last.entry.file.string())));
        return;
    }
    Say(QCoreApplication::translate("LibrarySection", "Put %1 back in the library").arg(Text(last.entry.name)));
    deleted_.pop_back();
    ShowEntries();
    ShowUndo();
}

std::optional<SVantor_Flash> Clibrary_section::ChosenSetup(const QString& refused, const char* not_read)
{
    const auto entry = Chosen(refused);
    if (!entry)
        return std::nullopt;
    const SetupRead read = LoadLibraryEntry(*entry, shown().image);
    if (!read.image) {
        Say(QCoreApplication::translate("LibrarySection", not_read).arg(SetupProblemText(read.error)));
        return std::nullopt;
    }
    return read.image;
}

void Clibrary_section::OnCompare(QWidget*, QMouseEvent*)
{
    const auto setup =
        ChosenSetup(QCoreApplication::translate("LibrarySection", "Not compared: choose an entry first."),
                    QT_TRANSLATE_NOOP("LibrarySection", "Not compared: %1"));
    if (!setup)
        return;
    const QStringList lines = DifferenceLines(SetupDifference(shown().image, *setup));
    differences->clear();
    differences->addItems(lines);
    Say(lines.isEmpty()
            ? QCoreApplication::translate("LibrarySection", "The hub holds this setup already.")
            : QCoreApplication::translate("LibrarySection", "Differences from the hub: %1").arg(lines.size()));
}

void Clibrary_section::OnApply(QWidget*, QMouseEvent*)
{
    const auto setup =
        ChosenSetup(QCoreApplication::translate("LibrarySection", "Not applied: choose an entry first."),
                    QT_TRANSLATE_NOOP("LibrarySection", "Not applied, nothing was sent: %1"));
    if (setup)
        apply(*setup);
}
