#pragma once
// The side panels on the normal simulated hub: the LED and function side panel, the
// rotary switch panel and the main window's palette handlers, the palette saved to a
// file of the test's own.
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/colour/palette_store.h"
#include "core/device/command_items.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/controls/picture.h"
#include "ui/screens/encoder_panel.h"
#include "ui/screens/keil_panel.h"
#include "ui/screens/palette_handlers.h"
#include "ui/screens/setting_panel.h"

class SidePanelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ResetPalette();
        keil.parent = base.get();
        keil.Set();
        encoder.parent = base.get();
        encoder.Set();
        settings.parent = base.get();
        settings.hub_picture = home.HubPicture();
        settings.keil_panel = &keil;
        settings.encoder_panel = &encoder;
        settings.Set();
        settings.UpdateSettings();
        palette_file = std::filesystem::path(dir.path().toStdString()) / "color_slots";
        handlers = std::make_unique<Cpalette_handlers>(flash, edits, selection, settings, keil.led_panel,
                                                       slot_data, palette_file);
        handlers->BindPalette(keil.led_panel);
        handlers->BindWheel();
        Show();
    }

    // A click where the user sees hub element `number`: it lands on whatever lies in
    // front there.
    void ClickElement(int number)
    {
        MyLabel* element = settings.l[number];
        const QPoint at = element->mapTo(base.get(), element->visibleRegion().boundingRect().center());
        QWidget* target = base->childAt(at);
        ASSERT_NE(target, nullptr);
        Click(target, target->mapFrom(base.get(), at));
    }

    // Selects hub element `index` with the LED mode tab `led_mode` chosen, as a user does.
    void SelectElement(int index, int led_mode = 0)
    {
        ClickElement(index);
        if (led_mode != 0)
            Click(led().Tab(led_mode));
        ClearWrites();
    }

    void TearDown() override
    {
        handlers.reset();
        ScreenTest::TearDown();
        ResetPalette();
    }

    // The screen colour of the picture `label` shows at `at`.
    static QColor ShownAt(const MyLabel* label, QPoint at) { return label->Image().toImage().pixelColor(at); }
    static bool SamePicture(const MyLabel* label, const QImage& want)
    {
        return label->Image().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
            want.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    static bool SamePicture(const MyLabel* label, const char* file)
    {
        return SamePicture(label, LoadPicture(QString::fromLatin1(file)).toImage());
    }
    // The centre of the wheel cursor's fill.
    QColor CursorFill() const { return ShownAt(led().Cursor(), {10, 10}); }

    Nled_panel::Cled_panel& led() const { return const_cast<Nled_panel::Cled_panel&>(keil.led_panel); }

    QByteArray PaletteFileBytes() const
    {
        QFile file(QString::fromStdString(palette_file.string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Nkeil_panel::Ckeil_panel keil{flash, vantor, selection};
    Nencoder_panel::Cencoder_panel encoder{flash, vantor, selection};
    setting_panel::Csetting_panel settings{flash, edits, selection};
    QTemporaryDir dir;
    std::filesystem::path palette_file;
    std::unique_ptr<Cpalette_handlers> handlers;
};

// One LED write as the hub receives it: LED number, mode and the colour's four bytes.
inline ::testing::AssertionResult IsLedWrite(const HidData_t& report, int led, int mode, SLedData colour)
{
    if (report.command != kWrite || report.subcommand != item::kHled)
        return ::testing::AssertionFailure() << "report " << int{report.command} << "/" << int{report.subcommand};
    const int hue = report.payload[0] | report.payload[1] << 8;
    if (report.arg16 != led || report.arg32a != static_cast<std::uint32_t>(mode) || hue != colour.hue ||
        report.payload[2] != colour.sat || report.payload[3] != colour.val) {
        return ::testing::AssertionFailure()
            << "LED " << report.arg16 << " mode " << report.arg32a << " colour " << hue << "/"
            << int{report.payload[2]} << "/" << int{report.payload[3]};
    }
    return ::testing::AssertionSuccess();
}
