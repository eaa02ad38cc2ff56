/*
 * Runs the shift-light map editor: it lays out the panel, wires its controls together and turns
 * mouse and keyboard input into edits. A press or an arrow key sets the corners in the session,
 * and SelectOnGrid draws them as the highlight. The wheel, the light switch and the palette then
 * change the selected cells through the session, whose returned edit record tells the grid which
 * discs to repaint. HideBase is the way out: it hides the panel, passes the threshold texts to the
 * session and emits Left. Set comes before everything else, since it creates the widgets.
 */
#include "ui/rpm/rpm_panel.h"

#include "core/colour/wheel_cursor.h"
#include "core/edit/edits.h"
#include "core/rpm/rpm_map_temp.h"
#include "core/screens/element_reads.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/focus_grid.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"
#include "ui/rpm/rpm_panel_access.h"
#include "ui/screens/hub_notes.h"
#include "ui/screens/selection.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Nrpm_panel {

namespace {
// Reaches to x 1180 and y 675, inside the 1200 x 700 base label.
constexpr QRect kPanel(20, 60, 1160, 615);
const QColor kPanelFill(28, 28, 28);
const QColor kHeadingGrey(118, 118, 118);
const QColor kButtonGrey(40, 40, 40);
const QColor kSaveAmber(255, 187, 40);
// Sweep's texts at rest and while it plays.
constexpr const char* kSweep = QT_TRANSLATE_NOOP("RpmPanel", "Sweep");
constexpr const char* kStop = QT_TRANSLATE_NOOP("RpmPanel", "Stop");
// Between the title and the line saying what the hub did not answer for.
constexpr int kUnreadGap = 30;
// Beyond every column and row: selecting it takes every highlight away.
constexpr int kNoCell = 10;

// A button's text sits centred by its halves, 5 pixels right of the middle.
void CentreText(MyLabel* text)
{
    // The text's parent must be its button. For a button 135 wide and a text 60 wide, x is 67 - 30
    // + 5 = 42.
    const QWidget* button = text->parentWidget();
    text->move(button->width() / 2 - text->width() / 2 + 5, button->height() / 2 - text->height() / 2);
}

QColor Lit(int H, int S)
{
    return ScreenColour({static_cast<std::uint16_t>(H), static_cast<std::uint8_t>(S), 100});
}
}  // namespace

// Members are initialised in the order the header declares them, so rpm_interval is ready when
// preview receives it. Keep that order when adding members.
Crpm_panel::Crpm_panel(SVantor_Flash& image, CEdits& edits, Selection& selection)
    : map(image, edits.Link()),
      rpm_interval(image, edits.Link()),
      sparkle(image, edits),
      preview(image, edits.Link(), rpm_interval),
      led_panel(selection),
      session(edits, _rpm_map_temp),
      image_(image),
      edits_(edits)
{}

void Crpm_panel::Set()
{
    // Comes first: l[0] is the parent of every part placed below, and the connections need the
    // buttons.
    BuildLabels();

    led_panel.parent = l[0];
    led_panel.location = QPoint(775, 135);
    led_panel.Set();
    led_panel.ReduceToColourPicker();

    map.parent = l[0];
    map.location = QPoint(145, 105);
    map.Set();
    rpm_interval.parent = l[0];
    rpm_interval.location = QPoint(45, 104);
    rpm_interval.Set();
    sparkle.parent = l[0];
    sparkle.location = QPoint(571, 108);
    sparkle.Set();
    preview.parent = l[0];
    // Copied from the grid and the column so that the preview follows them if they are moved; both
    // locations must be set by this point.
    preview.grid = map.location;
    preview.column = rpm_interval.location;
    preview.figures_at = QPoint(478, 564);
    preview.Set();

    // The background, the frames and the discs are all bound, because the mouse event goes to
    // whichever of them lies under the pointer.
    BindGrid(map.base);
    for (int n = 0; n < Cmap::max; ++n) {
        BindGrid(map.lbase[n]);
        BindGrid(map.l[n]);
    }
    // The controller reports drags here and asks for the held colour, which is that of the first
    // corner, even when the rectangle mixes several colours.
    wheel_ = std::make_unique<ColourWheelController>(
        led_panel,
        ColourWheelController::Owner{.acts = [] { return true; },
                                     .dragged = [this](const WheelDrag& drag) { TakeDragged(drag); },
                                     .held =
                                         [this] {
                                             const SLedData first = session.FirstColour();
                                             return std::pair<double, double>(first.hue, first.sat);
                                         }});
    connect(led_panel.LightSwitch(), &MyLabel::MouseUp, this, &Crpm_panel::OnToggleLight);
    connect(led_panel.l[0], &MyLabel::LostFocus, this, &Crpm_panel::OnLostFocus);
    // A click can land on the text or on the button around it, so both labels of each button are
    // connected.
    for (MyLabel* clear : {l[7], l[10]})
        connect(clear, &MyLabel::MouseUp, this, &Crpm_panel::ClearMap);
    for (MyLabel* undo : {l[8], l[11]})
        connect(undo, &MyLabel::MouseUp, this, &Crpm_panel::OnReset);
    for (MyLabel* save : {l[9], l[12]})
        connect(save, &MyLabel::MouseUp, this, &Crpm_panel::HideBase);
    // The back arrow acts on the press, unlike the buttons, which act on the release.
    connect(l[1], &MyLabel::MouseDown, this, &Crpm_panel::HideBase);
    for (MyLabel* sweep : {l[13], l[14]})
        connect(sweep, &MyLabel::MouseUp, &preview, &Cshift_preview::Toggle);
    connect(&preview, &Cshift_preview::PlayingChanged, this, &Crpm_panel::ShowSweepText);
    // The flash setting is edited without going through the session, so the session has to be told
    // of it.
    connect(&sparkle, &Csparkle::Edited, this, [this] { session.KeepUnsent(); });

    unread_ = MakeNoticeLabel(l[0], {l[2]->x() + l[2]->width() + kUnreadGap, l[2]->y()});
    BindKeys();

    l[6]->hide();
    led_panel.l[0]->hide();
    l[0]->hide();
    // Last, because the descriptions take the pointers of widgets that the steps above create.
    DescribeRpmPanel(*this, image_, edits_);
}

void Crpm_panel::ShowUnread()
{
    // An empty list hides the line, so it takes no notice when the hub answered for everything.
    const std::vector<HubSetting> unread = UnreadOfMap(edits_.Mirrored());
    unread_->setText(UnreadNote(unread));
    unread_->setVisible(!unread.empty());
}

void Crpm_panel::BuildLabels()
{
    l[0] = MakeLabel(parent, kPanel.topLeft());
    l[0]->resize(kPanel.size());
    // Painted only while the editor shows (ui/controls/panel_pictures.h).
    l[0]->SetImage([] {
        return QPixmap::fromImage(
            PaintLabelA(5, 1, kPanel.width(), kPanel.height(), QColor(255, 255, 255, 30), kPanelFill, kPanelFill));
    });

    constexpr StudioFace kMedium = StudioFace::Medium;
    // An entry is the label's index in l, and a parent is given by the same index. The buttons 10
    // to 13 stand before the texts that name them as parent, so a parent is there first when the
    // table is taken in order.
    const FixedLabel labels[] = {
        {.entry = 1, .at = {1110, 10}, .size = {30, 30}, .picture = "back_2.png"},
        {.entry = 2,
         .at = {45, 15},
         .text = QT_TRANSLATE_NOOP("RpmPanel", "RPM light setup"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 3,
         .at = {45, 70},
         .text = QT_TRANSLATE_NOOP("RpmPanel", "RPM"),
         .face = kMedium,
         .points = 10.5,
         .colour = kHeadingGrey},
        {.entry = 4,
         .at = {291, 70},
         .text = QT_TRANSLATE_NOOP("RpmPanel", "LED"),
         .face = kMedium,
         .points = 10.5,
         .colour = kHeadingGrey},
        {.entry = 5,
         .at = {553, 70},
         .text = QT_TRANSLATE_NOOP("RpmPanel", "Shift warning light"),
         .face = kMedium,
         .points = 10.5,
         .colour = kHeadingGrey},
        {.entry = 6,
         .at = {772, 70},
         .text = QT_TRANSLATE_NOOP("RpmPanel", "RPM Light"),
         .face = kMedium,
         .points = 10.5,
         .colour = kHeadingGrey},
        // Clear, Undo and Sweep share one width, so each text has room on both sides.
        {.entry = 10, .at = {43, 560}, .size = {135, 32}},
        {.entry = 11, .at = {198, 560}, .size = {135, 32}},
        {.entry = 12, .at = {1035, 560}, .size = {105, 32}},
        {.entry = 13, .at = {353, 560}, .size = {135, 32}},
        {.entry = 7,
         .parent = 10,
         .text = QT_TRANSLATE_NOOP("RpmPanel", "Clear map"),
         .face = kMedium,
         .points = 10.5},
        {.entry = 8, .parent = 11, .text = QT_TRANSLATE_NOOP("RpmPanel", "Undo"), .face = kMedium, .points = 10.5},
        {.entry = 9,
         .parent = 12,
         .text = QT_TRANSLATE_NOOP("RpmPanel", "Send to hub"),
         .face = kMedium,
         .points = 10.5,
         .colour = Qt::black},
        {.entry = 14, .parent = 13, .text = kSweep, .face = kMedium, .points = 10.5},
    };
    ::BuildLabels(l, l[0], labels, "RpmPanel");
    l[10]->SetBackColor(kButtonGrey);
    l[11]->SetBackColor(kButtonGrey);
    l[12]->SetBackColor(kSaveAmber);
    l[13]->SetBackColor(kButtonGrey);
    // These four have no position in the table: it depends on the width of the text, known only
    // once the label is made.
    for (int text : {7, 8, 9, 14})
        CentreText(l[text]);
}

void Crpm_panel::ShowSweepText(bool playing)
{
    // The two constants are only marked for translation; the lookup happens here. The new text has
    // another width, so it is centred again afterwards.
    l[14]->setText(QCoreApplication::translate("RpmPanel", playing ? kStop : kSweep));
    CentreText(l[14]);
}

void Crpm_panel::BindGrid(MyLabel* element)
{
    connect(element, &MyLabel::MouseDown, this, &Crpm_panel::OnMouseDown);
    connect(element, &MyLabel::MouseMove, this, &Crpm_panel::OnMouseMove);
    connect(element, &MyLabel::MouseUp, this, &Crpm_panel::OnMouseUp);
}

void Crpm_panel::UpdateSettings()
{
    // After unsent edits the boxes keep what the user typed; the image gets them at
    // Save, as before.
    if (!session.AfterFullRead())
        rpm_interval.Update();
    // Has to follow AfterFullRead, which may put unsent edits back into the image that these discs
    // are painted from.
    map.Update(0, 0, Cmap::column - 1, Cmap::row - 1);
    sparkle.Update();
    ShowUnread();
}

void Crpm_panel::Show()
{
    l[0]->show();
    // The settings panel may share the parent, so showing alone would not bring the editor to the
    // front.
    l[0]->raise();
    preview.ShowMark();
}

void Crpm_panel::ShowEdited(bool thresholds)
{
    // Without a threshold change the boxes are left alone, since they may hold typed text that the
    // image does not have yet.
    if (thresholds)
        rpm_interval.Update();
    map.Update(0, 0, Cmap::column - 1, Cmap::row - 1);
    sparkle.Update();
    ShowUnread();
}

GridCell Crpm_panel::CellUnder(const QWidget* sender, const QMouseEvent* event) const
{
    // The element that took the press keeps the pointer while the button is held, so the
    // pointer is taken in the grid's own coordinates whichever element reports it.
    const QPoint at = map.base->mapFromGlobal(event->globalPosition()).toPoint();
    // CellAt is told whether the press began on the background or on a cell, as the sender stays
    // the same for the whole drag.
    return CellAt(at.x(), at.y(), sender == map.base ? GridPress::on_background : GridPress::on_cell);
}

void Crpm_panel::LightSelected(std::uint8_t value)
{
    // The session writes the image first and returns what changed; Repaint then reads the new
    // colours from the image.
    map.Repaint(session.Light(value));
}

void Crpm_panel::ColourSelected(int hue, int sat)
{
    if (!map.begin)
        return;
    // Hue is narrowed to 16 bits and saturation to 8, so callers must pass values that fit.
    map.Repaint(session.Colour(static_cast<std::uint16_t>(hue), static_cast<std::uint8_t>(sat)));
}

void Crpm_panel::OnMouseDown(QWidget* sender, QMouseEvent* event)
{
    // Only starts the rectangle. The highlight follows with the first move that extends it, or
    // with the release; meanwhile the colour panel's controls take over the colour of the pressed
    // cell.
    session.Press(CellUnder(sender, event));
    const SLedData colour = session.FirstColour();
    led_panel.ShowLight(colour.val);
    led_panel.MoveCursor(CursorFor(colour.hue, colour.sat));
    led_panel.PaintCursor(ScreenColour(colour));
}

void Crpm_panel::OnMouseMove(QWidget* sender, QMouseEvent* event)
{
    // A move with no button held is mere hovering and must not stretch the rectangle.
    if (event->buttons() == Qt::NoButton)
        return;
    if (session.Extend(CellUnder(sender, event)))
        SelectOnGrid();
}

void Crpm_panel::OnMouseUp(QWidget* sender, QMouseEvent* event)
{
    // A release over the cell of the press has just given that cell the focus and so
    // closed the colour panel: it opens again here, on the new rectangle.
    const GridCell cell = CellUnder(sender, event);
    l[6]->show();
    led_panel.l[0]->show();
    // The colour panel needs the focus, because losing it is what closes the panel again in
    // OnLostFocus.
    led_panel.l[0]->setFocus(Qt::OtherFocusReason);
    // Drawn whatever Extend returns, so a click without any movement still highlights its one
    // cell.
    session.Extend(cell);
    SelectOnGrid();
}

void Crpm_panel::SelectOnGrid()
{
    map.Select(session.First().column, session.First().row, session.Last().column, session.Last().row);
}

void Crpm_panel::OnLostFocus(QWidget*, QFocusEvent*)
{
    // The keyboard moves on into the panel's own controls (the focus has moved by now).
    if (led_panel.l[0]->isAncestorOf(QApplication::focusWidget()))
        return;
    // Removes the highlight only; the session keeps its corners. That is why OpenColoursByKey asks
    // the grid, not the session, whether a cell is selected.
    map.Select(kNoCell, kNoCell, kNoCell, kNoCell);
    led_panel.l[0]->hide();
    l[6]->hide();
}

void Crpm_panel::TakeDragged(const WheelDrag& drag)
{
    // Lights the cells before colouring them, since a cell at value 0 stays black whatever its
    // hue.
    LightSelected(100);
    // The fractions are cut off, not rounded: 123.9 becomes 123. The cursor and the cells use the
    // same whole numbers, so they match.
    const int H = static_cast<int>(drag.H);
    const int S = static_cast<int>(drag.S);
    led_panel.PaintCursor(Lit(H, S));
    ColourSelected(H, S);
}

void Crpm_panel::OnToggleLight(QWidget*, QMouseEvent*)
{
    const SLedData first = session.FirstColour();
    // The first corner decides for the whole rectangle. If it is off, all selected cells go to
    // 100; if it is lit, all go to 0, including those that were off or on before.
    const std::uint8_t value = first.val == 0 ? 100 : 0;
    led_panel.ShowLight(value);
    LightSelected(value);
    led_panel.MoveCursor(CursorFor(first.hue, first.sat));
    // Combines the hue and saturation read before the change with the new value, as the switch
    // alters only the value.
    led_panel.PaintCursor(ScreenColour({first.hue, first.sat, value}));
}

void Crpm_panel::ClearMap(QWidget*, QMouseEvent*)
{
    map.Repaint(session.Clear());
}

void Crpm_panel::OnReset(QWidget*, QMouseEvent*)
{
    map.Repaint(session.Undo());
}

void Crpm_panel::HideBase(QWidget*, QMouseEvent*)
{
    // Leaving ends the editing of a threshold box, which corrects it before it is read
    // below, and closes the colour panel. Hiding moves the focus on only when some other
    // control can take it, so the editor lets go of it itself.
    QWidget* focused = QApplication::focusWidget();
    l[0]->hide();
    if (focused && l[0]->isAncestorOf(focused) && focused->hasFocus())
        focused->clearFocus();
    preview.Stop();
    // The texts are read only after the focus has gone, so the box last edited goes in corrected.
    session.Leave(rpm_interval.Texts());
    emit Left();
}

// --- keyboard -------------------------------------------------------------------------

void Crpm_panel::BindKeys()
{
    // The frames are passed in entry order, row by row, so the index FocusGrid reports is a map
    // entry number. As a child of this object it is deleted with it.
    cells_ = new FocusGrid(std::vector<QWidget*>(std::begin(map.lbase), std::end(map.lbase)), Cmap::column, this);
    cells_->moved = [this](int entry, bool grow) { SelectByKey(entry, grow); };
    for (MyLabel* cell : map.lbase)
        cell->installEventFilter(this);
}

QWidget* Crpm_panel::GridStop() const
{
    return cells_->Current();
}

void Crpm_panel::SelectByKey(int entry, bool grow)
{
    // Entry 31 is column 31 % 9 = 4 and row 31 / 9 = 3, both counted from 0.
    const GridCell cell{entry % Cmap::column, entry / Cmap::column};
    // Shift with no selection made yet has no corner to grow from, so it starts a new one.
    if (grow && map.begin) {
        session.Extend(cell);
    } else {
        session.Press(cell);
        session.Extend(cell);
    }
    SelectOnGrid();
    const SLedData colour = session.FirstColour();
    led_panel.ShowLight(colour.val);
    led_panel.MoveCursor(CursorFor(colour.hue, colour.sat));
    led_panel.PaintCursor(ScreenColour(colour));
}

void Crpm_panel::OpenColoursByKey(int entry)
{
    // A highlighted rectangle that holds the cell is kept, so Enter can colour many cells at once.
    // Once the colour panel has closed nothing is highlighted, and the cell is selected alone.
    if (!map.begin || !map.Selected(entry % Cmap::column, entry / Cmap::column))
        SelectByKey(entry, false);
    l[6]->show();
    led_panel.l[0]->show();
    led_panel.Wheel()->setFocus(Qt::TabFocusReason);
}

bool Crpm_panel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // The cast holds only because other event types have returned above.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    const auto* cell = std::find(std::begin(map.lbase), std::end(map.lbase), watched);
    // A held key repeats; only its first press opens the colour panel. Whatever is not handled
    // goes on to the base class.
    if (!press || cell == std::end(map.lbase) || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    OpenColoursByKey(static_cast<int>(cell - std::begin(map.lbase)));
    // Consumes the key, so the cell itself does not see it.
    return true;
}

SLedData Crpm_panel::FirstCornerColour() const
{
    return session.FirstColour();
}

void Crpm_panel::TakeSlotColour(const SLedData& colour)
{
    // The slot's own value is not used. When the first corner is off, the rectangle is lit first
    // so that the new colour shows; otherwise the cells keep their values.
    if (session.FirstColour().val == 0) {
        led_panel.ShowLight(100);
        LightSelected(100);
    }
    ColourSelected(colour.hue, colour.sat);
}

}  // namespace Nrpm_panel
