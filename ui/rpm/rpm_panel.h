#pragma once
// The RPM light map editor: a full-size panel in which the user paints the shift-light
// map cell by cell or by rectangle, edits the ten thresholds and the flash setting, and
// sends it all to the hub when leaving (Send to hub or the back arrow; there is no other way
// out). Every edit goes into the image at once; the hub only hears of them on leaving.
//
// A press on the grid starts a rectangle of cells and the release ends it; the colour
// panel then opens beside the grid and its wheel, switch and palette act on the whole
// rectangle. The colour panel closes when it loses the focus: a click on any unnamed
// label of the editor, a threshold box or the flash slider.
//
// By keyboard the grid is one Tab stop: the arrows move a one-cell selection, Shift and
// the arrows grow it from its first corner, and Enter or Space opens the colour panel on
// it with the wheel focused.
//
// While a hub is connected, a mark beside the threshold column shows the row its engine
// speed selects; Sweep plays the shift lights through the map as edited.
#include <QObject>
#include <memory>

#include "core/edit/rpm_edit_session.h"
#include "core/image/flash.h"
#include "ui/rpm/map.h"
#include "ui/rpm/rpm_interval.h"
#include "ui/rpm/shift_preview.h"
#include "ui/rpm/sparkle.h"
#include "ui/screens/led_panel.h"
#include "ui/screens/palette_handlers.h"

class CEdits;
class FocusGrid;
class MyLabel;
class QFocusEvent;
class QMouseEvent;
class QWidget;
struct Selection;

namespace Nrpm_panel {

class Crpm_panel : public QObject, public RpmPalette {
    Q_OBJECT
public:
    Crpm_panel(SVantor_Flash& image, CEdits& edits, Selection& selection);

    // Set by the main window before Set(): its base label (1200 x 700).
    QWidget* parent = nullptr;
    // l[0] the editor panel, l[1] back arrow, l[2] title, l[3]..l[5] headings, l[6] the
    // colour panel's heading, l[7]..l[9] the texts of the buttons l[10] Clear, l[11] Undo
    // and l[12] Send to hub, l[13] Sweep and l[14] its text.
    MyLabel* l[15] = {};
    Cmap map;
    Crpm_interval rpm_interval;
    Csparkle sparkle;
    Cshift_preview preview;
    // The colour panel, reduced to the light switch, the wheel and the palette.
    Nled_panel::Cled_panel led_panel;
    // The selection's corners (the cell where the last press on the grid started, and
    // the cell where the pointer was last seen while pressed, or released), Undo's
    // snapshot in `_rpm_map_temp`, and the edits not sent yet.
    CRpmEditSession session;

    void Set();
    // After every full read: the map, the thresholds and the flash setting from the
    // image, and the map as Undo's snapshot. Edits not sent yet (the hub went away while
    // the editor was open) are put back over what was read, since only leaving the
    // editor sends them.
    void UpdateSettings();
    // Shows the editor over the settings panel, as the image and the edits left it.
    void Show();
    // After an undo or redo: the grid, the flash setting and, when `thresholds`, the
    // boxes from the image. Nothing is sent: with the editor open its edits wait for it
    // to be left.
    void ShowEdited(bool thresholds);
    // The line beside the title that names what of the map the hub did not answer for.
    const MyLabel* UnreadLine() const { return unread_; }
    // The grid's stop in the Tab order: the cell the keyboard was on last.
    QWidget* GridStop() const;

    void OnMouseDown(QWidget* sender, QMouseEvent* event);
    void OnMouseMove(QWidget* sender, QMouseEvent* event);
    void OnMouseUp(QWidget* sender, QMouseEvent* event);
    void OnLostFocus(QWidget* sender, QFocusEvent* event);
    void OnToggleLight(QWidget* sender, QMouseEvent* event);
    void ClearMap(QWidget* sender, QMouseEvent* event);
    void OnReset(QWidget* sender, QMouseEvent* event);
    // Send to hub or back: leaves the editor and sends the map, the thresholds and the flash
    // setting.
    void HideBase(QWidget* sender, QMouseEvent* event);

    // What the palette does here.
    SLedData FirstCornerColour() const override;
    void TakeSlotColour(const SLedData& colour) override;

signals:
    // The editor was left: the settings panel shows again, with the map as edited.
    void Left();

private:
    // The grid's cell under the pointer of `event`, by where the press started.
    GridCell CellUnder(const QWidget* sender, const QMouseEvent* event) const;
    // Value `value` into the selected cells, and their discs redrawn.
    void LightSelected(std::uint8_t value);
    // A press or a drag on the wheel colours the selected cells, lit.
    void TakeDragged(const WheelDrag& drag);
    // Hue and saturation into the selected cells; nothing before the first selection.
    void ColourSelected(int hue, int sat);
    // The highlight between the selection's corners.
    void SelectOnGrid();
    void BuildLabels();
    // Sweep's text while it plays and while it does not.
    void ShowSweepText(bool playing);
    void BindGrid(MyLabel* element);
    // Beside the title: what of the map the hub's last read went without.
    void ShowUnread();
    void BindKeys();
    // The selection moved to map entry `entry` by an arrow, or grown to it with Shift.
    void SelectByKey(int entry, bool grow);
    // Enter or Space on map entry `entry`: the colour panel opens on the selection,
    // which is that cell alone unless the selection holds it already.
    void OpenColoursByKey(int entry);
    bool eventFilter(QObject* watched, QEvent* event) override;

    SVantor_Flash& image_;
    CEdits& edits_;
    MyLabel* unread_ = nullptr;
    std::unique_ptr<ColourWheelController> wheel_;
    FocusGrid* cells_ = nullptr;
};

}  // namespace Nrpm_panel
