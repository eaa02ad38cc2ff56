/*
 * Lays out the panel for both rotary switches and keeps its 16 key selectors in step with the
 * image. The constructor creates the selectors on one shared Selection, and Set() then places them
 * with the labels, all as children of l[0], so their coordinates count from the panel's corner.
 * Selector n, its number label l[6 + n] and rotary position n belong together throughout.
 * UpdateSettings() and Update() pass the selectors the keys the image holds.
 */
#include "ui/screens/encoder_panel.h"

#include "core/device/image_access.h"
#include "core/image/address.h"
#include "core/image/counts.h"
#include "core/image/flash.h"
#include "core/screens/side_panel_layout.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/screens/side_panel_access.h"

namespace Nencoder_panel {

namespace {
constexpr int kWidth = 1157;
constexpr int kHeight = 617;
}  // namespace

Cencoder_panel::Cencoder_panel(SVantor_Flash& image, CVantor& link, Selection& selection)
    : image_(image),
      link_(link)
{
    for (auto& one : keyboard)
        one = std::make_unique<Ckeyboard>(selection);
}

Cencoder_panel::~Cencoder_panel() = default;

void Cencoder_panel::Set()
{
    l[0] = MakeLabel(parent, {17, 60});
    l[0]->resize(kWidth, kHeight);
    // Painted only while the panel shows (ui/controls/panel_pictures.h).
    l[0]->SetImage([] {
        return QPixmap::fromImage(
            PaintLabelA(1, 1, kWidth, kHeight, QColor(255, 255, 255, 30), QColor(28, 28, 28), QColor(28, 28, 28)));
    });

    const FixedLabel fixed[] = {
        {.entry = 1, .at = {1101, 10}, .size = {30, 30}, .picture = "back_2.png"},
        {.entry = 2, .at = {261, 279}, .size = {69, 69}, .picture = "encoder_icon.png"},
        {.entry = 3, .at = {825, 279}, .size = {69, 69}, .picture = "encoder_icon.png"},
        {.entry = 4, .at = {574, 78}, .size = {4, 484}},
        {.entry = 5,
         .at = {15, 10},
         .text = QT_TRANSLATE_NOOP("EncoderPanel", "Left and right rotary switches"),
         .face = StudioFace::Medium,
         .points = 10.5},
        {.entry = 22,
         .at = {267, 373},
         .text = QT_TRANSLATE_NOOP("EncoderPanel", "Left rotary switch"),
         .points = 10.5},
        {.entry = 23,
         .at = {832, 373},
         .text = QT_TRANSLATE_NOOP("EncoderPanel", "Right rotary switch"),
         .points = 10.5},
    };
    // Fills the entries of l named in the table, so the lines below may use them only after this
    // call. The context has to match the one in the table's marked texts.
    BuildLabels(l, l[0], fixed, "EncoderPanel");
    l[4]->SetBackColor(QColor(62, 62, 62));
    // A caption wider than its switch's picture (the English ones) is centred under it; a
    // narrower one keeps its place.
    for (int side = 0; side < kRotarySwitches; ++side) {
        MyLabel* caption = l[22 + side];
        const MyLabel* picture = l[2 + side];
        // The left picture spans x 261 to 329, centre 295; a caption 101 pixels wide moves to 295
        // - 50 = 245.
        if (caption->width() > picture->width())
            caption->move(picture->geometry().center().x() - caption->width() / 2, caption->y());
    }

    for (int n = 0; n < kRotarySwitches * kRotaryPositions; ++n) {
        const PanelPoint selector = RotarySelectorPlace(n);
        keyboard[n]->parent = l[0];
        keyboard[n]->location = QPoint(selector.x, selector.y);
        keyboard[n]->id = n;
        keyboard[n]->Set();
        const PanelPoint number = RotaryNumberPlace(n);
        MyLabel* label = MakeLabel(l[0], {number.x, number.y});
        label->SetAutoSize(true);
        label->setFont(StudioFont(StudioFace::Normal, 10.5));
        // Numbering starts again at 1 for the right switch: n = 7 shows 8, n = 8 shows 1.
        label->setText(QString::number(n % kRotaryPositions + 1));
        l[6 + n] = label;
    }
    // Comes last because it is handed the whole panel, with its labels and selectors in place.
    DescribeEncoderPanel(*this);
}

void Cencoder_panel::UpdateSettings()
{
    for (int n = 0; n < kRotarySwitches * kRotaryPositions; ++n)
        Update(n);
}

void Cencoder_panel::Update(int index)
{
    // Works on a copy, so the key and the list of its other senders come from the same state of
    // the image. Without an entry for `index` the selector keeps what it shows.
    SVantor_Flash shown = ImageCopy(link_, image_);
    if (const std::uint8_t* key = RotaryKey(shown, index))
        keyboard[index]->Update(*key, OtherSenders(shown, {KeyInput::Kind::rotary_position, index}));
}

}  // namespace Nencoder_panel
