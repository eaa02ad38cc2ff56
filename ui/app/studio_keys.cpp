/*
 * Routes the main window's keyboard input to its panels. The constructor builds the focus grids
 * first, because the Tab scopes bound after them read each grid's current cell. Key presses on the
 * sliders, the keypad mode box and its list, and the palette slots arrive in eventFilter, which
 * passes them to SliderKey or ModeListKey or acts on them itself. The marked row of the mode list
 * is kept in mode_row_, and the key selectors' grids write the focused selector's id to the
 * window's selection.
 */
#include "ui/app/studio_keys.h"

#include "core/image/counts.h"
#include "core/image/element.h"
#include "ui/app/document_bar.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/focus_grid.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <QTreeWidget>
#include <iterator>

namespace {
// A selector's 15 keys thus make 3 rows of 5, and a palette's 14 slots 2 rows of 7.
constexpr int kKeyColumns = 5;
constexpr int kPaletteColumns = 7;

// Auto-repeat is left out so that a key held down presses a palette slot once, not again and
// again.
bool IsPressKey(const QKeyEvent* event)
{
    const int key = event->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat();
}

std::vector<QWidget*> Labels(std::initializer_list<MyLabel*> labels)
{
    return {labels.begin(), labels.end()};
}
}  // namespace

CStudioKeys::CStudioKeys(VANTOR_STUDIO& window) : QObject(&window), window_(window)
{
    side_keys_ = KeyGrid(window_.keil_panel.keyboard);
    rotary_keys_ = RotaryGrid();
    side_palette_ = PaletteGrid(window_.keil_panel.led_panel);
    rpm_palette_ = PaletteGrid(window_.rpm_panel.led_panel);
    for (Ctrackbar* slider : {&window_.setting_panel.led_brightness, &window_.setting_panel.button_brightness})
        slider->base->installEventFilter(this);
    // The closed box and the opened list are watched separately: the box for Alt+Down, the list
    // for the keys of its rows and for its Show and Hide events.
    window_.setting_panel.combobox1.item1.l[0]->installEventFilter(this);
    window_.setting_panel.combobox1.base->installEventFilter(this);
    BindScopes();
    BindShortcuts();
    // The focus rests on the window's ground until the first Tab, which then goes to the
    // first control: a control the window's activation focused shows no mark, and the
    // first Tab would pass it by unseen.
    window_.Base()->setFocus(Qt::OtherFocusReason);
}

FocusGrid* CStudioKeys::KeyGrid(Ckeyboard& keyboard)
{
    std::vector<QWidget*> keys;
    for (Nkey::Ckey& key : keyboard.key)
        keys.push_back(key.base);
    auto* grid = new FocusGrid(std::move(keys), kKeyColumns, this);
    // Every cell belongs to the same selector, so the cell number is ignored. The id is copied
    // here, so it must have its final value before the grid is built.
    grid->entered = [this, id = keyboard.id](int) { window_.selection.keyboard_id = id; };
    return grid;
}

FocusGrid* CStudioKeys::RotaryGrid()
{
    // The selectors stand in 4 rows of 4, each switch's 8 positions 2 to a row, the left
    // switch's columns first; each selector's keys 3 rows of 5.
    constexpr int kSelectorColumns = 4;
    constexpr int kSelectorRows = kRotaryPositions / 2;
    constexpr int kKeyRows = kKeypadKeys / kKeyColumns;
    std::vector<QWidget*> keys;
    std::vector<int> selector_of;
    for (int row = 0; row < kSelectorRows * kKeyRows; ++row) {
        for (int column = 0; column < kSelectorColumns * kKeyColumns; ++column) {
            const int across = column / kKeyColumns;
            // Integer division finds the selector and the remainder finds the key within it. Row
            // 4, column 11 gives across = 2, so selector = 1 * 8 + 1 * 2 + 0 = 10, and key = 1 * 5
            // + 1 = 6.
            const int selector = across / 2 * kRotaryPositions + row / kKeyRows * 2 + across % 2;
            const int key = row % kKeyRows * kKeyColumns + column % kKeyColumns;
            keys.push_back(window_.encoder_panel.keyboard[selector]->key[key].base);
            // Grows in step with keys, so one cell number indexes both: row 4, column 11 is cell 4
            // * 20 + 11 = 91.
            selector_of.push_back(selector);
        }
    }
    auto* grid = new FocusGrid(std::move(keys), kSelectorColumns * kKeyColumns, this);
    // selector_of is captured by value because the local vector is gone by the time a cell takes
    // the focus. Unlike in KeyGrid, the id is read at that moment.
    grid->entered = [this, selector_of](int cell) {
        window_.selection.keyboard_id =
            window_.encoder_panel.keyboard[selector_of[static_cast<std::size_t>(cell)]]->id;
    };
    return grid;
}

FocusGrid* CStudioKeys::PaletteGrid(Nled_panel::Cled_panel& panel)
{
    std::vector<QWidget*> frames;
    for (Ccolor_slot& slot : panel.color_slot) {
        frames.push_back(slot.base);
        // The filter sits on the frame, the widget that the grid focuses, so eventFilter compares
        // the watched object with slot.base.
        slot.base->installEventFilter(this);
    }
    return new FocusGrid(std::move(frames), kPaletteColumns, this);
}

// Scopes are added front-most first, with the window itself last. Each callback builds its list
// when it runs, so a grid contributes the cell it is on at that time: Tab stops once per grid, and
// the arrows move inside it.
void CStudioKeys::BindScopes()
{
    VANTOR_STUDIO& w = window_;
    Ccombobox& modes = w.setting_panel.combobox1;
    scopes_.Add(modes.base, [&modes] { return Labels({modes.base}); });

    Clock_panel& lock = w.lock_panel;
    scopes_.Add(lock.base, [&lock] {
        const Csetup_section& setup = lock.setup;
        const Clibrary_section& library = lock.library;
        // The library's buttons row by row, as they stand: Open, Compare, Apply; Save as,
        // Import, Export; Rename, Duplicate, Delete; Undo delete.
        return std::vector<QWidget*>{
            lock.limage[1], lock.ltext[2], lock.ltext[3],       setup.l[3],           setup.l[4],    setup.l[15],
            setup.entries,  setup.l[12],   setup.l[17],         library.entries,      library.l[1],  library.l[10],
            library.l[12],  library.l[3],  library.l[18],       library.l[20],        library.l[14], library.l[16],
            library.l[5],   library.l[7],  library.differences, lock.copy_diagnostics};
    });

    Nrpm_panel::Crpm_panel& rpm = w.rpm_panel;
    scopes_.Add(rpm.l[0], [&rpm, this] {
        std::vector<QWidget*> order{rpm.l[1], rpm.GridStop()};
        order.insert(order.end(), std::begin(rpm.rpm_interval.textbox), std::end(rpm.rpm_interval.textbox));
        order.push_back(rpm.sparkle.base);
        const Nled_panel::Cled_panel& colours = rpm.led_panel;
        order.insert(order.end(), {colours.LightSwitch(), colours.Wheel(), rpm_palette_->Current()});
        order.insert(order.end(), {rpm.l[10], rpm.l[11], rpm.l[13], rpm.l[12]});
        return order;
    });

    Nencoder_panel::Cencoder_panel& rotary = w.encoder_panel;
    scopes_.Add(rotary.l[0], [&rotary, this] {
        return std::vector<QWidget*>{rotary.BackArrow(), rotary_keys_->Current()};
    });

    Nkeil_panel::Ckeil_panel& side = w.keil_panel;
    scopes_.Add(side.l[0], [&side, this] {
        const Nled_panel::Cled_panel& led = side.led_panel;
        std::vector<QWidget*> order{side.BackArrow(), side_keys_->Current()};
        for (int mode = 0; mode < kLedModes; ++mode)
            order.push_back(led.Tab(mode));
        order.insert(order.end(),
                     {led.LightSwitch(), led.EffectLabels()[0], led.EffectLabels()[1], led.Wheel(),
                      side_palette_->Current(), side.SaveButton()});
        return order;
    });

    setting_panel::Csetting_panel& settings = w.setting_panel;
    scopes_.Add(&w, [&w, &settings] {
        std::vector<QWidget*> order{w.panel_home.l[1], w.panel_home.l[2], w.HistoryButtons().undo,
                                    w.HistoryButtons().redo};
        // The document bar's buttons as they stand, left to right; only those shown take
        // the focus.
        const CDocumentBar& bar = w.DocumentBar();
        for (const CDocumentBar::Button* button :
             {&bar.open_file, &bar.library, &bar.save, &bar.switch_to, &bar.close})
            order.push_back(button->back);
        // Both loops use element numbers as indexes into settings.l. The first range includes its
        // last number, while the second stops before kFirstExtraLed + kExtraLeds.
        for (int number = kFirstButton; number <= kRightRotarySwitch; ++number)
            order.push_back(settings.l[number]);
        for (int number = kFirstExtraLed; number < kFirstExtraLed + kExtraLeds; ++number)
            order.push_back(settings.l[number]);
        order.insert(order.end(),
                     {settings.l[kRpmStrip], settings.led_brightness.base, settings.button_brightness.base,
                      settings.combobox1.item1.l[0], settings.haltech_panel.base, settings.l[52], settings.l[51]});
        return order;
    });
}

void CStudioKeys::BindShortcuts()
{
    Csetup_section& setup = window_.lock_panel.setup;
    connect(new QShortcut(QKeySequence::Save, &window_), &QShortcut::activated, this, [this, &setup] {
        // The lock panel is brought up first, so that the setup section is on screen when its own
        // handler runs. The handlers take event arguments, which a shortcut does not have, hence
        // the nulls.
        window_.ShowLock(nullptr, nullptr);
        setup.OnSave(nullptr, nullptr);
    });
    connect(new QShortcut(QKeySequence::Open, &window_), &QShortcut::activated, this, [this, &setup] {
        window_.ShowLock(nullptr, nullptr);
        setup.OnLoad(nullptr, nullptr);
    });
}

// Returning true ends the event here, while false lets it go on to the watched widget. Show and
// Hide are only observed: they fall through to the base class, so the list still handles them.
bool CStudioKeys::eventFilter(QObject* watched, QEvent* event)
{
    setting_panel::Csetting_panel& settings = window_.setting_panel;
    Ccombobox& modes = settings.combobox1;
    // The list opens on the mode shown, and no row stays marked after it closed.
    if (watched == modes.base && event->type() == QEvent::Show)
        MarkModeRow(std::max(0, static_cast<int>(modes.str.indexOf(modes.item1.l[1]->text()))));
    // mode_row_ keeps its value after the list closes. The next Show unmarks that row once more
    // and then marks the row of the mode shown.
    if (watched == modes.base && event->type() == QEvent::Hide)
        modes.item[static_cast<std::size_t>(mode_row_)]->OnLeave(nullptr, nullptr);
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    for (Ctrackbar* slider : {&settings.led_brightness, &settings.button_brightness}) {
        if (watched == slider->base)
            return SliderKey(*slider, key);
    }
    if (watched == modes.item1.l[0]) {
        // Only the Alt bit is tested, so Alt together with another modifier also counts. Every
        // other key, a plain Down included, goes on to the box itself.
        if (key->key() != Qt::Key_Down || !(key->modifiers() & Qt::AltModifier))
            return false;
        modes.item1.l[0]->Press();
        return true;
    }
    if (watched == modes.base)
        return ModeListKey(key);
    // The same frames serve both colour panels, so the slot is found by comparing the watched
    // object with each frame in turn.
    for (Nled_panel::Cled_panel* panel : {&window_.keil_panel.led_panel, &window_.rpm_panel.led_panel}) {
        for (Ccolor_slot& slot : panel->color_slot) {
            if (watched != slot.base)
                continue;
            if (key->key() == Qt::Key_Delete) {
                emit slot.DeleteChosen();
                return true;
            }
            // A press goes to slot.slot while that is visible and to the frame otherwise, so the
            // keyboard takes the same path as the pointer. Keys that are not a press, and repeats,
            // go on to the frame.
            if (!IsPressKey(key))
                return false;
            (slot.slot->isVisible() ? slot.slot : slot.base)->Press();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Auto-repeat is accepted here, so holding an arrow keeps the slider moving. With a click_step of
// 10, Page Down asks for Step(-10). Unhandled keys such as Tab return false and stay available to
// the rest of the window.
bool CStudioKeys::SliderKey(Ctrackbar& slider, const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        slider.Step(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Up:
        slider.Step(1);
        return true;
    case Qt::Key_PageDown:
        slider.Step(-slider.click_step);
        return true;
    case Qt::Key_PageUp:
        slider.Step(slider.click_step);
        return true;
    default:
        return false;
    }
}

// The mark stops at both ends instead of wrapping: with 3 rows and the mark on row 2, Down gives
// min(2, 3) = 2. The key is still consumed there, so it does not reach the list widget.
bool CStudioKeys::ModeListKey(const QKeyEvent* event)
{
    Ccombobox& modes = window_.setting_panel.combobox1;
    const int rows = static_cast<int>(modes.item.size());
    switch (event->key()) {
    case Qt::Key_Up:
        MarkModeRow(std::max(0, mode_row_ - 1));
        return true;
    case Qt::Key_Down:
        MarkModeRow(std::min(rows - 1, mode_row_ + 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        modes.item[static_cast<std::size_t>(mode_row_)]->l[0]->Press();
        return true;
    default:
        return false;
    }
}

// The row must be a valid index into modes.item, which needs at least one entry; on Show, a mode
// text that is not found gives -1, which the caller raises to 0. The old row is left before the
// new one is entered, so marking the same row again ends with it marked. The other order would
// clear it.
void CStudioKeys::MarkModeRow(int row)
{
    Ccombobox& modes = window_.setting_panel.combobox1;
    modes.item[static_cast<std::size_t>(mode_row_)]->OnLeave(nullptr, nullptr);
    mode_row_ = row;
    modes.item[static_cast<std::size_t>(mode_row_)]->OnEnter(nullptr, nullptr);
}
