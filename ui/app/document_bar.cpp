/*
 * Builds a bar of labels once, with all its buttons, and afterwards only changes which of them
 * show, what they say and where they stand. Show and ShowNoHub first set visibility and texts,
 * then call Lay, which measures the texts and skips hidden buttons, so that order matters. A press
 * on a button leaves as one of the signals; the bar itself opens, saves and closes nothing.
 */
#include "ui/app/document_bar.h"

#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {
const QColor kBarBack(32, 32, 32);
const QColor kButtonGrey(52, 52, 52);
const QColor kNoteGrey(150, 150, 150);
constexpr int kPadding = 8;
constexpr int kButtonHeight = 30;
constexpr int kButtonPadding = 9;
constexpr int kGap = 5;
// The most of the document's name "Edit <name>" shows, so the name beside it keeps room.
constexpr int kNameInButton = 110;
}  // namespace

// The widgets are built on `parent`, but this object is given no QObject parent, so its creator
// has to keep and delete it.
CDocumentBar::CDocumentBar(QWidget* parent)
{
    base = new MyLabel(parent);
    base->setGeometry(kLeft, kTop, kWidth, kHeight);
    base->SetBackColor(kBarBack);
    base->setObjectName(QStringLiteral("document_bar"));
    name = new MyLabel(base);
    name->setFont(StudioFont(StudioFace::Medium, 10.5));
    name->SetForeColor(Qt::white);
    mark = new MyLabel(base);
    mark->setFont(StudioFont(StudioFace::Medium, 10.5));
    mark->SetForeColor(kNoticeAmber);
    mark->SetAutoSize(true);
    mark->setText(QStringLiteral("●"));
    mark->setToolTip(QCoreApplication::translate("DocumentBar", "Edits not saved yet"));
    note = new MyLabel(base);
    note->setFont(StudioFont(StudioFace::Normal, 9));
    note->SetForeColor(kNoteGrey);
    save = MakeButton(QCoreApplication::translate("DocumentBar", "Save"), &CDocumentBar::SaveChosen);
    save.back->setToolTip(
        QCoreApplication::translate("DocumentBar", "Writes the document back where it was opened from"));
    // Has no caption yet, because it depends on the target; Show sets it before the button is laid
    // out.
    switch_to = MakeButton({}, &CDocumentBar::SwitchChosen);
    close = MakeButton(QCoreApplication::translate("DocumentBar", "Close"), &CDocumentBar::CloseChosen);
    close.back->setToolTip(
        QCoreApplication::translate("DocumentBar", "Closes the document; the hub is shown again"));
    open_file =
        MakeButton(QCoreApplication::translate("DocumentBar", "Open file..."), &CDocumentBar::OpenFileChosen);
    open_file.back->setToolTip(QCoreApplication::translate(
        "DocumentBar", "Opens a setup file as a document: edits change it, nothing is sent"));
    library = MakeButton(QCoreApplication::translate("DocumentBar", "Library..."), &CDocumentBar::LibraryChosen);
    library.back->setToolTip(QCoreApplication::translate(
        "DocumentBar", "Shows the library, whose entries open as documents without a hub"));
    base->hide();
}

// The signal is passed as a member pointer, so one connection serves whichever button is being
// made.
CDocumentBar::Button CDocumentBar::MakeButton(const QString& text, void (CDocumentBar::*chosen)())
{
    Button button{new MyLabel(base), nullptr};
    button.back->SetBackColor(kButtonGrey);
    button.back->setCursor(Qt::PointingHandCursor);
    button.text = new MyLabel(button.back);
    button.text->setFont(StudioFont(StudioFace::Medium, 10));
    button.text->SetForeColor(Qt::white);
    button.text->SetAutoSize(true);
    button.text->setText(text);
    // Lets a press on the words fall through to the face beneath, the only part that is connected.
    button.text->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(button.back, &MyLabel::MouseDown, this, [this, chosen] { emit(this->*chosen)(); });
    return button;
}

// Sets the visibility of every button, not just those that differ, since the call before may have
// been ShowNoHub.
void CDocumentBar::Show(const QString& shown_name, bool unsaved, bool hub, bool editing_document)
{
    hub_ = hub;
    save.back->show();
    close.back->show();
    open_file.back->hide();
    switch_to.back->setVisible(hub);
    // With a hub the settings panel's gear leads to the library.
    library.back->setVisible(!hub);
    // The caption names the target a click leads to, not the one being edited. The name is cut to
    // 110 pixels in the button's own font, which bounds the button's width.
    switch_to.text->setText(
        editing_document
            ? QCoreApplication::translate("DocumentBar", "Edit the hub")
            : QCoreApplication::translate("DocumentBar", "Edit %1")
                  .arg(
                      QFontMetrics(switch_to.text->font()).elidedText(shown_name, Qt::ElideRight, kNameInButton)));
    if (!hub)
        note->setText(QCoreApplication::translate("DocumentBar", "No hub connected: nothing is sent"));
    else if (editing_document)
        note->setText(QCoreApplication::translate("DocumentBar", "Editing the document"));
    else
        note->setText(QCoreApplication::translate("DocumentBar", "Editing the hub"));
    mark->setVisible(unsaved);
    // Called after the captions, the note and the mark are set, because all of them decide the
    // room left for the name.
    Lay(shown_name);
    base->show();
}

void CDocumentBar::ShowNoHub()
{
    hub_ = false;
    // Copying a Button copies two pointers, so hiding the copy's face hides the real one.
    for (const Button& button : {save, switch_to, close})
        button.back->hide();
    open_file.back->show();
    library.back->show();
    note->setText(QCoreApplication::translate("DocumentBar", "A setup opens without a hub"));
    mark->hide();
    Lay(QCoreApplication::translate("DocumentBar", "No hub connected"));
    base->show();
}

void CDocumentBar::HideForHub()
{
    hub_ = true;
    base->hide();
}

bool CDocumentBar::Shown() const
{
    // Also false while a window or panel around the bar is hidden, even if the bar itself is set
    // to show.
    return base->isVisible();
}

void CDocumentBar::Lay(const QString& shown_name)
{
    // The list runs from right to left. The edge starts at 397 - 8 = 389; a first button whose
    // text is 40 wide takes 40 + 2 * 9 = 58 and stands at 331, and after the gap of 5 the next one
    // ends at 326.
    int right = kWidth - kPadding;
    for (const Button& button : {close, switch_to, save, library, open_file}) {
        // Asks for the button's own flag. isVisible would be false for all of them while the bar
        // is still hidden, as it is at the first Show.
        if (button.back->isHidden())
            continue;
        const int width = button.text->width() + 2 * kButtonPadding;
        right -= width;
        button.back->setGeometry(right, (kHeight - kButtonHeight) / 2, width, kButtonHeight);
        button.text->move(kButtonPadding, (kButtonHeight - button.text->height()) / 2);
        right -= kGap;
    }
    // The gap after the leftmost button is already taken off: with the single button above, the
    // room is 326 - 8 = 318. A mark 10 wide takes 14 of it and leaves 304 for the name.
    const int room = right - kPadding;
    const int mark_room = mark->isHidden() ? 0 : mark->width() + 4;
    const QFontMetrics names(name->font());
    name->setText(names.elidedText(shown_name, Qt::ElideRight, room - mark_room));
    // As wide as the name shown, not as the room, so that the mark stands right behind its last
    // letter.
    name->setGeometry(kPadding, 4, names.horizontalAdvance(name->text()) + 2, names.height());
    mark->move(name->geometry().right() + 4, 4);
    const QFontMetrics notes(note->font());
    // Shortens the label's own text in place, so the full note has to be set again before each
    // call; a shortened one would not grow back when there is more room.
    note->setText(notes.elidedText(note->text(), Qt::ElideRight, room));
    note->setGeometry(kPadding, kHeight - notes.height() - 4, room, notes.height());
}
