/*
 * Builds the side panel once and then refits it to each element chosen. Set() must run first,
 * because ShowElement and UpdateSettings write through the labels it makes. ShowElement takes the
 * title, the note and the panel's height from the element's kind. UpdateSettings reads one copy of
 * the hub image and passes the key to the selector and the effect to the LED panel, using the LED
 * mode held in the shared selection.
 */
#include "ui/screens/keil_panel.h"

#include "core/device/image_access.h"
#include "core/image/address.h"
#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/image/flash.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/fonts.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"
#include "ui/screens/element_names.h"
#include "ui/screens/selection.h"
#include "ui/screens/side_panel_access.h"

#include <QCoreApplication>

namespace Nkeil_panel {

namespace {
constexpr int kWidth = 360;
// The height with both parts shown: 565 + 32 + 18, the button's top, its height and the bottom
// margin.
constexpr int kHeight = 615;
constexpr int kSaveWidth = 330;
constexpr int kSaveHeight = 32;
// Where the colour panel and the Save button stand below the key selector, and how far
// they move up when the selector is not shown.
constexpr int kColourTop = 200;
constexpr int kSaveTop = 565;
constexpr int kKeysOnlySaveTop = 200;
constexpr int kColourOnlyRise = 150;
// Between the title and the word saying what of the element is not the hub's.
constexpr int kNoteGap = 10;
constexpr int kBottomMargin = 18;

// Painted only while the panel shows (ui/controls/panel_pictures.h).
std::function<QPixmap()> Frame(int height)
{
    // The height is captured by value because the function runs later, when this call has ended.
    return [height] {
        return QPixmap::fromImage(
            PaintLabelA(1, 1, kWidth, height, QColor(255, 255, 255, 30), QColor(28, 28, 28), QColor(28, 28, 28)));
    };
}
}  // namespace

Ckeil_panel::Ckeil_panel(SVantor_Flash& image, CVantor& link, Selection& selection)
    : keyboard(selection),
      led_panel(selection),
      image_(image),
      link_(link),
      selection_(selection)
{}

void Ckeil_panel::Set()
{
    l[0] = MakeLabel(parent, {825, 70});
    l[0]->resize(kWidth, kHeight);
    l[0]->SetImage(Frame(kHeight));

    const FixedLabel fixed[] = {
        {.entry = 3,
         .at = {15, 10},
         .text = QT_TRANSLATE_NOOP("KeilPanel", "Current button setup"),
         .face = StudioFace::Medium,
         .points = 10.5},
        {.entry = 1, .at = {320, 10}, .size = {30, 30}, .picture = "back_2.png"},
        {.entry = 4,
         .at = {15, 50},
         .text = QT_TRANSLATE_NOOP("KeilPanel", "Select function"),
         .face = StudioFace::Medium,
         .points = 10.5},
    };
    // The table fills entries 1, 3 and 4; the Done button and its caption, 2 and 5, are made
    // further down.
    BuildLabels(l, l[0], fixed, "KeilPanel");
    note = MakeNoticeLabel(l[0], {});

    // These fields must be set before keyboard.Set(), which places the frame by them and copies
    // the id into its keys.
    keyboard.parent = l[0];
    keyboard.location = QPoint(15, 80);
    keyboard.id = 0;
    keyboard.Set();
    led_panel.parent = l[0];
    led_panel.location = QPoint(5, kColourTop);
    led_panel.Set();

    // In front of the colour panel, whose base reaches below it.
    l[2] = MakeLabel(l[0], {15, kSaveTop});
    l[2]->resize(kSaveWidth, kSaveHeight);
    l[2]->SetImage(QPixmap::fromImage(PaintLabelA(4, 1, kSaveWidth, kSaveHeight, QColor(255, 255, 255, 46),
                                                  QColor(38, 38, 38), QColor(38, 38, 38))));
    l[2]->raise();
    l[5] = MakeLabel(l[2], {});
    // The caption takes its size from its font and text, so it is centred after both are set: 40
    // wide, it starts at 330 / 2 - 40 / 2 = 145.
    l[5]->SetAutoSize(true);
    l[5]->setFont(StudioFont(StudioFace::Medium, 10.5));
    l[5]->setText(QCoreApplication::translate("KeilPanel", "Done"));
    l[5]->move(kSaveWidth / 2 - l[5]->width() / 2, kSaveHeight / 2 - l[5]->height() / 2);
    DescribeKeilPanel(*this);
}

void Ckeil_panel::ShowElement(int index, int led_mode, const ElementNote& element_note)
{
    // Only the two button kinds get the LED mode in their title.
    const ElementKind kind = KindOf(index);
    QString title = ElementName(index);
    if (kind == ElementKind::round_button || kind == ElementKind::small_button)
        title = QStringLiteral("%1 · %2").arg(title, LedModeName(led_mode));
    l[3]->setText(title);
    l[3]->setToolTip(element_note.detail);
    note->setText(element_note.word);
    note->setToolTip(element_note.detail);
    // Placed from the title's new width, so the title's text must be set first: a title at 15 and
    // 120 wide puts the note at 15 + 120 + 10 = 145.
    note->move(l[3]->x() + l[3]->width() + kNoteGap, l[3]->y() + (l[3]->height() - note->height()) / 2);
    note->setVisible(!element_note.word.isEmpty());

    int colour_top = kColourTop;
    int save_top = kSaveTop;
    // A side key ends at 200 + 32 + 18 = 250, an extra LED at 415 + 32 + 18 = 465, with its
    // colours at 50. This method only moves the parts; it does not show or hide the selector or
    // the colour panel.
    if (kind == ElementKind::side_key)
        save_top = kKeysOnlySaveTop;
    else if (kind == ElementKind::extra_led) {
        colour_top -= kColourOnlyRise;
        save_top -= kColourOnlyRise;
    }
    led_panel.l[0]->move(led_panel.l[0]->x(), colour_top);
    l[2]->move(l[2]->x(), save_top);
    const int height = save_top + kSaveHeight + kBottomMargin;
    // The background is painted for one height, so a new height needs a new picture and the same
    // height needs none.
    if (l[0]->height() != height) {
        l[0]->resize(kWidth, height);
        l[0]->SetImage(Frame(height));
    }
}

void Ckeil_panel::UpdateSettings(int index)
{
    // The two image lookups take this shifted number, the list of senders the plain index: record
    // 2 is 15 here and 2 there.
    const int number = 13 + index;
    // The pointers below are looked up in this copy, so they must not be kept after the call.
    SVantor_Flash shown = ImageCopy(link_, image_);
    if (const std::uint8_t* key = ButtonKey(shown, number)) {
        keyboard.Update(*key, OtherSenders(shown, {KeyInput::Kind::button, index}));
        // With its key cleared the button's selector marks nothing: the heading says so.
        l[4]->setText(*key < kKeypadKeys ? QCoreApplication::translate("KeilPanel", "Select function")
                                         : QCoreApplication::translate("KeilPanel", "Select function · No key"));
    }
    // Without an effect byte the selector is not offered and is_blink is false; otherwise every
    // value but 0 counts as blinking. Both fields go in before Update(), which reads them.
    const std::uint8_t* effect = ButtonEffect(shown, number, selection_.led_mode);
    led_panel.effect_offered = effect != nullptr;
    led_panel.is_blink = effect && *effect != 0;
    led_panel.Update();
}

}  // namespace Nkeil_panel
