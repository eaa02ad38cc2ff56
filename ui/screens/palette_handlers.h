#pragma once
// The main window's colour handlers: pressing and dragging on the side panel's colour
// wheel, and adding, deleting and picking palette colours. The palette is one, shown
// twice, in the side panel's colour panel and in the RPM light map editor's; both show
// the highlight of the slot last acted on (color_id).
//
// What a colour goes to follows the settings panel's selection: a button's colour in
// the LED mode shown, or an extra LED's, written to the image and sent at once. While
// the RPM strip is selected the palette works on the editor's selection of map cells
// instead, through the editor's RpmPalette.
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/colour/palette_store.h"
#include "core/image/flash.h"
#include "ui/screens/colour_wheel_controller.h"

class CEdits;
class QMouseEvent;
struct Selection;

namespace Nled_panel {
class Cled_panel;
}
namespace setting_panel {
class Csetting_panel;
}

// What the RPM light map editor does with the palette while its strip is selected.
class RpmPalette {
public:
    virtual ~RpmPalette() = default;
    // The colour of the cell at the first corner of the editor's selection.
    virtual SLedData FirstCornerColour() const = 0;
    // A picked slot's colour for the selected cells: they take its hue and saturation,
    // all lit first when the first corner's cell is off.
    virtual void TakeSlotColour(const SLedData& colour) = 0;
};

class Cpalette_handlers : public QObject {
    Q_OBJECT
public:
    // `wheel_panel` is the side panel's colour panel, whose wheel these handlers drive;
    // the settings panel shows the selected element in the colour they set; `palette`
    // is what the slots show and what Add and Delete change, and `palette_file` where
    // every Add and Delete saves it.
    Cpalette_handlers(SVantor_Flash& image, CEdits& edits, Selection& selection,
                      setting_panel::Csetting_panel& settings, Nled_panel::Cled_panel& wheel_panel,
                      SlotArray& palette, std::filesystem::path palette_file);

    // Shows the palette on `panel` and binds its slots: Add on the frame's release and on
    // "Add", Delete on "Delete", Pick on the swatch's release. color_id is the last slot
    // afterwards, as if each slot had been acted on in turn.
    void BindPalette(Nled_panel::Cled_panel& panel);
    // Where the palette is saved (and read at start-up).
    const std::filesystem::path& PaletteFile() const { return palette_file_; }
    // Press and drag on the side panel's wheel and its cursor.
    void BindWheel();
    // The RPM light map editor's colour panel and what it does with picked colours.
    void AttachRpmEditor(Nled_panel::Cled_panel& panel, RpmPalette& editor);

signals:
    // The palette file could not be written: what the user reads of it. The palette
    // stays as it is in memory until the studio closes.
    void NotSaved(const QString& shown);

private:
    // What slot `k` does; a menu choice passes no event.
    void AddColor(int k, const QMouseEvent* event);
    void DeleteColor(int k);
    void PickColor(int k, const QMouseEvent* event);
    // A press or a drag on the side panel's wheel: the colour picked, lit, goes to the hub.
    void TakeDragged(const WheelDrag& drag);
    bool OnWheelSelection() const;
    // Stores the working colour into the selected button or extra LED and sends it.
    void WriteWorkingColour();
    void ShowPlainSlot(int slot);
    void ShowRingSlot(int slot);
    void RefreshSlot(int slot);
    // Writes the palette to its file, and says so when that fails, on standard error
    // under the program's name and to the user once a run: every Add and Delete after the
    // first failure fails alike.
    void Save();

    SVantor_Flash& image_;
    CEdits& edits_;
    Selection& selection_;
    setting_panel::Csetting_panel& settings_;
    Nled_panel::Cled_panel& wheel_panel_;
    SlotArray& palette_;
    std::filesystem::path palette_file_;
    bool told_not_saved_ = false;
    std::unique_ptr<ColourWheelController> wheel_;
    std::vector<Nled_panel::Cled_panel*> palettes_;
    Nled_panel::Cled_panel* rpm_panel_ = nullptr;
    RpmPalette* rpm_ = nullptr;
};
