#include "ui/screens/keil_panel.h"

#include "core/image/address.h"
#include "core/image/flash.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/screens/selection.h"

namespace Nkeil_panel {

namespace {
constexpr int kWidth = 360;
constexpr int kHeight = 615;
constexpr int kSaveWidth = 330;
constexpr int kSaveHeight = 32;
}  // namespace

Ckeil_panel::Ckeil_panel(SVantor_Flash& image, Selection& selection)
    : keyboard(selection),
      led_panel(selection),
      image_(image),
      selection_(selection)
{}

void Ckeil_panel::Set()
{
    l[0] = MakeLabel(parent, {825, 70});
    l[0]->resize(kWidth, kHeight);
    l[0]->SetImage(QPixmap::fromImage(
        PaintLabelA(1, 1, kWidth, kHeight, QColor(255, 255, 255, 30), QColor(28, 28, 28), QColor(28, 28, 28))));

    const FixedLabel fixed[] = {
        {.entry = 3,
         .at = {15, 10},
         .chinese = "当前按钮设置",
         .english = "Current button setup",
         .points = 10.5,
         .colour = QColor(255, 255, 255, 79)},
        {.entry = 1, .at = {320, 10}, .size = {30, 30}, .picture = "back_2.png"},
        {.entry = 4,
         .at = {15, 50},
         .chinese = "功能选择",
         .english = "Select function",
         .face = StudioFace::Medium,
         .points = 10.5},
    };
    BuildLabels(l, l[0], fixed);

    keyboard.parent = l[0];
    keyboard.location = QPoint(15, 80);
    keyboard.id = 0;
    keyboard.Set();
    led_panel.parent = l[0];
    led_panel.location = QPoint(5, 200);
    led_panel.Set();

    // In front of the colour panel, whose base reaches below it.
    l[2] = MakeLabel(l[0], {15, 565});
    l[2]->resize(kSaveWidth, kSaveHeight);
    l[2]->SetImage(QPixmap::fromImage(PaintLabelA(4, 1, kSaveWidth, kSaveHeight, QColor(255, 255, 255, 46),
                                                  QColor(38, 38, 38), QColor(38, 38, 38))));
    l[2]->raise();
    // Centred for its Chinese text and left there for the English one.
    l[5] = MakeLabel(l[2], {});
    l[5]->SetAutoSize(true);
    l[5]->setFont(StudioFont(StudioFace::Medium, 10.5));
    l[5]->setText(QStringLiteral("保存"));
    l[5]->move(kSaveWidth / 2 - l[5]->width() / 2, kSaveHeight / 2 - l[5]->height() / 2);
    SetTexts(l[5], QStringLiteral("保存"), QStringLiteral("Save"));
}

void Ckeil_panel::UpdateSettings(int index)
{
    const int number = 13 + index;
    if (const std::uint8_t* key = ButtonKey(image_, number))
        keyboard.Update(*key);
    const std::uint8_t* effect = ButtonEffect(image_, number, selection_.led_mode);
    led_panel.is_blink = effect && *effect != 0;
    led_panel.Update();
}

}  // namespace Nkeil_panel
