// The settings panel on the normal simulated hub: what it shows of the image and the live
// input, what a click selects and highlights, and what its edits write and send.
#include "ui/screens/setting_panel.h"

#include "core/device/command_items.h"
#include "core/edit/edit_history.h"
#include "core/image/address.h"
#include "core/image/key_code.h"
#include "core/rpm/shift_lights.h"
#include "core/screens/hub_elements.h"
#include "core/screens/slider_position.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/colour/drawing.h"
#include "ui/controls/language.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <string>

namespace {

using setting_panel::Csetting_panel;

bool SamePicture(const MyLabel* label, const QImage& want)
{
    return label->Image().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
        want.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
bool SamePicture(const MyLabel* label, const char* file)
{
    return SamePicture(label, LoadPicture(QString::fromLatin1(file)).toImage());
}
// A button's light as the picture shows it unselected: at the button LED brightness.
QColor Light(int number)
{
    return ScreenColour(AtBrightness(*ButtonLed(flash, number, 0), flash.button_brightness));
}

class SettingPanelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        panel = std::make_unique<Csetting_panel>(flash, edits, selection);
        panel->hub_picture = home.HubPicture();
        panel->parent = base.get();
        panel->Set();
        // The refresh that follows every full read.
        panel->UpdateSettings();
        Show();
    }

    void TearDown() override
    {
        panel.reset();
        ScreenTest::TearDown();
    }

    // The hub reports engine speed `rpm` from now on; the link takes what it queued, as
    // the worker does, and the panel shows the worker's view of it.
    void ShowLive(int rpm)
    {
        hub.Change([rpm](SimConfig& c) {
            c.live_report.payload[kRpmLowEntry] = static_cast<std::uint8_t>(rpm & 0xFF);
            c.live_report.payload[kRpmHighEntry] = static_cast<std::uint8_t>(rpm >> 8);
        });
        // A change starts the hub's pace again from the next read.
        vantor.ReadInputQueued(0);
        clock.SleepMs(20);
        ASSERT_GT(vantor.ReadInputQueued(0).reports, 0);
        panel->UpdateData(DecodeLiveInput(vantor.CopyInput()));
    }

    // The strip's shift light `led` as drawn: the middle of its lens.
    QColor StripLed(int led) const
    {
        const QImage strip = panel->l[46]->Image().toImage();
        return strip.isNull() ? QColor(Qt::transparent) : strip.pixelColor(ShiftLightX(led), kShiftLightY);
    }
    // The LEDs 0..8 lit, the others showing the hub picture's dark lens.
    void ExpectStrip(int lit, const QColor& colour_of_first, const QColor& colour_of_last_lit)
    {
        const QImage hub = panel->hub_picture->Image().toImage();
        for (int led = lit; led < 9; ++led) {
            EXPECT_EQ(StripLed(led),
                      hub.pixelColor(kRpmStripBox.x + ShiftLightX(led), kRpmStripBox.y + kShiftLightY))
                << "LED " << led;
        }
        if (lit > 0) {
            EXPECT_EQ(StripLed(0), colour_of_first);
            EXPECT_EQ(StripLed(lit - 1), colour_of_last_lit);
        }
    }

    // A click where the user sees element `number`: it lands on whatever lies in front
    // there.
    void ClickElement(int number)
    {
        MyLabel* element = panel->l[number];
        // The middle of what shows of it: an extra LED's hot area is clipped to its
        // indicator.
        const QPoint at = element->mapTo(base.get(), element->visibleRegion().boundingRect().center());
        QWidget* target = base->childAt(at);
        ASSERT_NE(target, nullptr);
        Click(target, target->mapFrom(base.get(), at));
    }

    // The looks every element must have when `selected` is the element selected.
    void ExpectLooks(int selected)
    {
        for (int number = 13; number <= 18; ++number) {
            SCOPED_TRACE(number);
            EXPECT_TRUE(SamePicture(panel->l[number],
                                    number == selected ? PaintCircle(36, 2, Qt::white, selection.color)
                                                       : PaintCircle(36, 0, Light(number), Light(number))));
        }
        for (int number = 19; number <= 20; ++number) {
            SCOPED_TRACE(number);
            EXPECT_TRUE(SamePicture(panel->l[number],
                                    number == selected
                                        ? PaintDonut(24, 4, 2, selection.color, Qt::white, Qt::transparent)
                                        : PaintCircle(24, 4, Light(number), Qt::transparent)));
        }
        for (int number = 21; number <= 22; ++number) {
            SCOPED_TRACE(number);
            // The grip outlined, white at its border.
            EXPECT_EQ(panel->l[number]->Image().isNull(), number != selected);
            if (number == selected) {
                EXPECT_EQ(panel->l[number]->Image().toImage().pixelColor(1, 40), QColor(Qt::white));
            }
        }
        for (int number = 23; number <= 24; ++number) {
            SCOPED_TRACE(number);
            MyLabel* ring = panel->l[number + 2];
            EXPECT_EQ(ring->isVisible(), number == selected);
        }
        for (int number = 31; number <= 34; ++number) {
            SCOPED_TRACE(number);
            const bool on = number == selected;
            EXPECT_EQ(panel->l[number - 4]->BackColor(),
                      on ? selection.color : ScreenColour(*ExtraLed(flash, number)));
            const QString overlay =
                QStringLiteral("%1_%2.png").arg(on ? "selected" : "unselected").arg(number - 30);
            EXPECT_TRUE(SamePicture(panel->l[number], overlay.toLatin1().constData()));
        }
    }

    std::unique_ptr<Csetting_panel> panel;
};

TEST_F(SettingPanelTest, LabelsSitWhereTheyBelong)
{
    struct Case {
        int entry;
        QRect geometry;  // an empty size: fits its text
        QString text;
    };
    const Case cases[] = {
        {1, {240, 50, 30, 30}, ""},
        {2, {240, 565, 30, 30}, ""},
        {10, {273, 54, 0, 0}, "RPM LED brightness"},
        {11, {273, 569, 0, 0}, "Button LED brightness"},
        {35, {801, 98, 0, 0}, "Haltech channels"},
        {36, {801, 447, 0, 0}, "Haltech keypad mode:"},
        {37, {801, 478, 0, 0}, "Current RPM:"},
        {48, {30, 560, 0, 0}, "Kelvin's VANTOR"},
    };
    std::memcpy(flash.factory.user_name, "Kelvin\0", 7);
    panel->UpdateSettings();
    EXPECT_EQ(panel->l[0]->parentWidget(), base.get());
    EXPECT_EQ(panel->l[0]->geometry(), QRect(0, 50, 1200, 650));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const MyLabel* label = panel->l[c.entry];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel->l[0]);
        EXPECT_EQ(label->pos(), c.geometry.topLeft());
        if (!c.geometry.size().isEmpty())
            EXPECT_EQ(label->size(), c.geometry.size());
        else
            EXPECT_TRUE(label->AutoSize());
        EXPECT_EQ(label->text(), c.text);
    }
    EXPECT_EQ(panel->l[10]->font().family(), "Source Han Sans SC Medium");
    EXPECT_EQ(panel->l[35]->font().pointSizeF(), 10.5);
    EXPECT_EQ(panel->l[35]->ForeColor(), QColor(138, 138, 138));
    EXPECT_EQ(panel->l[48]->font().family(), "Source Han Sans SC Normal");
    EXPECT_EQ(panel->led_brightness.base->geometry(), QRect(240, 85, 345, 30));
    EXPECT_EQ(panel->button_brightness.base->geometry(), QRect(230, 605, 345, 30));
    EXPECT_EQ(panel->combobox1.item1.l[0]->geometry(), QRect(1100, 432, 80, 32));
    EXPECT_EQ(panel->combobox1.base->height(), 75);
    // The hub elements lie on the home panel's hub picture, which stays in front of the
    // panel's own ground.
    for (int number : {13, 19, 21, 23, 25, 27, 46})
        EXPECT_EQ(panel->l[number]->parentWidget(), home.HubPicture()) << number;
    EXPECT_EQ(panel->l[31]->parentWidget(), panel->l[27]);
    EXPECT_EQ(panel->l[13]->geometry(), QRect(138, 19, 36, 36));
    EXPECT_EQ(panel->l[46]->geometry(), QRect(287, 7, 186, 42));
}

TEST_F(SettingPanelTest, SelectingEachKindHighlightsOnlyItAndSendsNothing)
{
    // Orange, so a newly selected button shows its Orange colour.
    selection.led_mode = 2;
    struct Step {
        const char* name;
        int number;
        int want_index;
        int want_led_mode;
        const SLedData* want_colour;  // nullptr: unchanged
    };
    const Step steps[] = {
        {"round button", 13, 13, 2, &flash.haltech.button[0].led[2]},
        {"small button", 19, 19, 2, &flash.haltech.button[6].led[2]},
        {"extra LED", 33, 33, 0, &flash.haltech.extra_led[2]},
        {"round button after the extra LED", 16, 16, 0, &flash.haltech.button[3].led[0]},
        {"rotary switch", 23, 23, 0, nullptr},
        {"the other rotary switch", 24, 24, 0, nullptr},
        {"side key", 22, 22, 0, nullptr},
        {"the other side key", 21, 21, 0, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const double h = selection.H, s = selection.S, v = selection.V;
        ClickElement(step.number);
        EXPECT_EQ(selection.index, step.want_index);
        EXPECT_EQ(selection.led_mode, step.want_led_mode);
        if (step.want_colour) {
            EXPECT_EQ(selection.H, step.want_colour->hue);
            EXPECT_EQ(selection.S, step.want_colour->sat);
            EXPECT_EQ(selection.V, step.want_colour->val);
            EXPECT_EQ(selection.color, ScreenColour(*step.want_colour));
        } else {
            EXPECT_EQ(selection.H, h);
            EXPECT_EQ(selection.S, s);
            EXPECT_EQ(selection.V, v);
        }
        ExpectLooks(step.number);
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(SettingPanelTest, PointingAtAnElementOutlinesItAndNamesWhatItDoes)
{
    flash.haltech.button[2].key = 6;
    flash.haltech.button[2].effect[0] = 1;  // Green
    flash.haltech.button[2].effect[1] = 0;
    flash.haltech.button[2].effect[2] = 1;  // Red
    flash.haltech.button[9].key = kNoKey;
    struct Case {
        int number;
        QString tip;
        // The outline's place: the element's own, or an extra LED's indicator.
        int boxed;
    };
    const Case cases[] = {
        {15, "Round button 3: key 7, Green, Red blinking\nClick to choose its key and light colours", 15},
        {22, "Side key right: no key\nClick to choose its key", 22},
        {23, "Rotary switch left: a key for each of 8 positions\nClick to choose the keys of both switches", 23},
        {33, "Extra LED 3\nClick to choose its colour", 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        MyLabel* element = panel->l[c.number];
        QEnterEvent enter(QPointF(2, 2), element->mapTo(element->window(), QPointF(2, 2)),
                          element->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(element, &enter);
        EXPECT_EQ(element->toolTip(), c.tip);
        EXPECT_EQ(element->cursor().shape(), Qt::PointingHandCursor);
        ASSERT_TRUE(panel->Hover()->isVisible());
        const ElementBox box = *HubElementBox(c.boxed);
        EXPECT_EQ(panel->Hover()->geometry(), QRect(box.x, box.y, box.width, box.height));
        // It takes no clicks from the element under it.
        EXPECT_TRUE(panel->Hover()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(element, &leave);
        EXPECT_FALSE(panel->Hover()->isVisible());
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SettingPanelTest, TheButtonsShowTheirLightsAtTheButtonLedBrightness)
{
    // Full red on the first round and the first small button.
    hub.Change([](SimConfig& config) {
        config.image.haltech.button[0].led[0] = {0, 100, 100};
        config.image.haltech.button[6].led[0] = {0, 100, 100};
    });
    struct Case {
        std::uint8_t brightness;
        std::uint8_t shown_value;
    };
    const Case cases[] = {{255, 100}, {128, 50}, {50, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.brightness});
        hub.Change([&](SimConfig& config) { config.image.button_brightness = c.brightness; });
        FullRead(vantor, flash);
        panel->UpdateSettings();
        const QColor want = ScreenColour({0, 100, c.shown_value});
        EXPECT_TRUE(SamePicture(panel->l[13], PaintCircle(36, 0, want, want)));
        EXPECT_TRUE(SamePicture(panel->l[19], PaintCircle(24, 4, want, Qt::transparent)));
    }
    // A brightness chosen on the slider redraws them at once, the selected one kept marked.
    ClickElement(14);
    Click(panel->button_brightness.add);
    EXPECT_EQ(flash.button_brightness, 50 + kBrightnessClickStep);
    EXPECT_TRUE(SamePicture(panel->l[13], PaintCircle(36, 0, Light(13), Light(13))));
    EXPECT_NE(Light(13), ScreenColour({0, 100, 20}));
    EXPECT_TRUE(SamePicture(panel->l[14], PaintCircle(36, 2, Qt::white, selection.color)));
}

TEST_F(SettingPanelTest, SecondClickOnASelectedRotarySwitchLandsOnItsRing)
{
    ClickElement(23);
    ASSERT_TRUE(panel->l[25]->isVisible());
    const QPoint centre = panel->l[23]->mapTo(base.get(), panel->l[23]->rect().center());
    EXPECT_EQ(base->childAt(centre), panel->l[25]);
    ClickElement(23);
    EXPECT_EQ(selection.index, 23);
    EXPECT_TRUE(panel->l[25]->isVisible());
}

TEST_F(SettingPanelTest, RpmStripLeavesNothingHighlighted)
{
    ClickElement(13);
    Press(panel->l[46], {5, 5});
    EXPECT_EQ(selection.index, 46);
    ExpectLooks(0);
    ClickElement(20);
    ExpectLooks(20);
}

TEST_F(SettingPanelTest, FullReadWithAButtonSelectedShowsTheHubAgain)
{
    ClickElement(14);
    ClickElement(32);
    const Selection before = selection;
    // The hub's configuration changed meanwhile (another studio, say).
    hub.Change([](SimConfig& config) {
        config.image.haltech.button[1].led[0] = {200, 80, 90};
        config.image.haltech.extra_led[1] = {30, 100, 100};
        config.image.haltech.hmode = 1;
        std::memcpy(config.image.factory.user_name, "Team Kelvor\0", 12);
    });
    FullRead(vantor, flash);
    flash.led_brightness = 120;
    panel->UpdateSettings();

    // The selection and the working colour stay; the looks come from the image, so the
    // selected extra LED keeps its overlay with the refreshed colour.
    EXPECT_EQ(selection.index, before.index);
    EXPECT_EQ(selection.color, before.color);
    EXPECT_TRUE(SamePicture(panel->l[14], PaintCircle(36, 0, Light(14), Light(14))));
    EXPECT_EQ(ButtonLed(flash, 14, 0)->hue, 200);
    EXPECT_EQ(panel->l[28]->BackColor(), ScreenColour({30, 100, 100}));
    EXPECT_TRUE(SamePicture(panel->l[32], "selected_2.png"));
    EXPECT_EQ(panel->combobox1.item1.l[1]->text(), "B");
    EXPECT_EQ(panel->l[48]->text(), "Team Kelvor's VANTOR");
    EXPECT_EQ(panel->led_brightness.value, 120);
    EXPECT_EQ(panel->led_brightness.back_slider->x(), (120 - 50) * 263 / 205);
}

// In either language: the line is fitted to the words around the name as shown.
TEST_F(SettingPanelTest, ALongOwnerNameIsElidedSoTheOpenersStayOffTheNextCaption)
{
    struct Case {
        Language language;
        const char* owner;
        bool elided;
    };
    const Case cases[] = {
        {Language::kEnglish, "Kelvin", false},
        {Language::kEnglish, "Scuderia Rossa Corse", true},
        {Language::kEnglish, "Scuderia Rossa Corse Endurance Team Number Seven 7", true},
        {Language::kChinese, "Kelvin", false},
        {Language::kChinese, "Scuderia Rossa Corse Endurance Team Number Seven 7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        const bool chinese = c.language == Language::kChinese;
        SetLanguage(c.language);
        std::memset(flash.factory.user_name, 0, sizeof flash.factory.user_name);
        std::memcpy(flash.factory.user_name, c.owner, std::strlen(c.owner));
        panel->UpdateSettings();
        const QString suffix = chinese ? QString::fromUtf8("的VANTOR") : QStringLiteral("'s VANTOR");
        const QString whole = QString::fromLatin1(c.owner) + suffix;
        const QString shown = panel->l[48]->text();
        EXPECT_EQ(shown != whole, c.elided);
        EXPECT_TRUE(shown.endsWith(suffix));
        // An elided name still begins as the owner's does.
        EXPECT_TRUE(shown.startsWith(QString::fromLatin1(c.owner).left(3))) << shown.toStdString();
        EXPECT_EQ(panel->l[52]->toolTip().contains(whole), c.elided);
        EXPECT_TRUE(panel->l[52]->toolTip().endsWith(
            chinese ? QString::fromUtf8("点击修改车主名称") : QStringLiteral("Click to change the owner's name")));
        // A click anywhere on the brightness row's icon or caption reaches no opener.
        const QRect row = panel->l[2]->geometry().united(panel->l[11]->geometry());
        for (int opener : {51, 52})
            EXPECT_FALSE(panel->l[opener]->geometry().intersects(row)) << opener;
        EXPECT_GT(panel->l[2]->x(), panel->l[51]->geometry().right());
    }
}

// What the owner line's editor sends on Enter, and what the line and the note under it
// show then: the name as the hub keeps it, or the old one beside why not.
TEST_F(SettingPanelTest, EnterInTheOwnerEditorSendsTheNameAsTheHubKeepsIt)
{
    const std::string fifty(50, 'n');
    // 48 ASCII bytes, then a two-byte character that would end at byte 50.
    const std::string cut_in_character = std::string(48, 'a') + "\xC3\xA9";
    struct Case {
        const char* name;
        QString typed;
        // The name the hub holds afterwards; null: the old one, nothing sent.
        const char* sent;
        const char* note;
    };
    const Case cases[] = {
        {"a plain name", QStringLiteral("Car 12 - driver B"), "Car 12 - driver B", ""},
        {"a Chinese name", QString::fromUtf8("车队一号"), "车队一号", ""},
        {"49 bytes, all kept", QString::fromStdString(fifty.substr(1)),
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", ""},
        {"50 bytes, cut to 49", QString::fromStdString(fifty), "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "Shortened to the 49 bytes of a name the hub keeps."},
        {"a character across the cut, left out whole", QString::fromUtf8(cut_in_character.c_str()),
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "Shortened to the 49 bytes of a name the hub keeps."},
        {"a tab, refused", QStringLiteral("Car\t12"), nullptr,
         "Not changed: a name cannot hold a line break, a tab or another control character."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = flash.factory.user_name;
        QTest::mouseClick(panel->l[52], Qt::LeftButton);
        QLineEdit* editor = panel->OwnerEditor();
        ASSERT_TRUE(editor->isVisible());
        EXPECT_TRUE(panel->l[48]->isHidden());
        EXPECT_EQ(editor->text(), QString::fromStdString(before));
        editor->setText(c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(editor->isHidden());
        const std::string held = c.sent ? c.sent : before;
        const std::vector<HidData_t> writes = Writes();
        ASSERT_EQ(writes.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(writes[0].subcommand, item::kUserName);
        }
        EXPECT_EQ(std::string(hub.Image().factory.user_name), held);
        EXPECT_TRUE(HubMatchesImage());
        // A long line is elided, with the whole of it in the tooltip.
        const QString line = QString::fromUtf8(held.c_str()) + QStringLiteral("'s VANTOR");
        EXPECT_TRUE(panel->l[48]->text() == line || panel->l[52]->toolTip().startsWith(line + QLatin1Char('\n')));
        EXPECT_TRUE(panel->l[48]->text().startsWith(line.left(3)));
        EXPECT_EQ(panel->l[49]->isVisible(), *c.note != '\0');
        if (*c.note) {
            EXPECT_EQ(panel->l[49]->text().simplified(), QString::fromLatin1(c.note));
            // Under the line, clear of the next row.
            EXPECT_GT(panel->l[49]->y(), panel->l[48]->geometry().bottom());
            EXPECT_LT(panel->l[49]->geometry().right(), panel->l[2]->x());
        }
        ClearWrites();
    }
}

// Escape, or the focus going elsewhere, keeps the old name; Enter and F2 on the focused
// line open the editor as a click does.
TEST_F(SettingPanelTest, TheOwnerEditorOpensFromTheKeyboardAndLeavingItSendsNothing)
{
    const QString line = panel->l[48]->text();
    struct Case {
        const char* name;
        Qt::Key opener;
        bool escape;
    };
    const Case cases[] = {
        {"Enter, then Escape", Qt::Key_Return, true},
        {"F2, then Escape", Qt::Key_F2, true},
        {"F2, then the focus elsewhere", Qt::Key_F2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->l[52]->setFocus();
        QTest::keyClick(panel->l[52], c.opener);
        QLineEdit* editor = panel->OwnerEditor();
        ASSERT_TRUE(editor->isVisible());
        editor->setText(QStringLiteral("Not this one"));
        if (c.escape)
            QTest::keyClick(editor, Qt::Key_Escape);
        else
            panel->l[0]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(editor->isHidden());
        EXPECT_TRUE(panel->l[48]->isVisible());
        EXPECT_EQ(panel->l[48]->text(), line);
        EXPECT_TRUE(Writes().empty());
    }
}

// The name is an edit like any other: undo sends the old one and the line shows it.
TEST_F(SettingPanelTest, UndoingTheOwnersNameSendsTheOldOneAndShowsIt)
{
    CEditHistory history(edits);
    const QString line = panel->l[48]->text();
    QTest::mouseClick(panel->l[52], Qt::LeftButton);
    panel->OwnerEditor()->setText(QStringLiteral("Car 12"));
    QTest::keyClick(panel->OwnerEditor(), Qt::Key_Return);
    ClearWrites();
    ASSERT_TRUE(history.Undo());
    panel->ShowEdited();
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].subcommand, item::kUserName);
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_EQ(panel->l[48]->text(), line);
    ASSERT_TRUE(history.Redo());
    panel->ShowEdited();
    EXPECT_EQ(panel->l[48]->text(), QStringLiteral("Car 12's VANTOR"));
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(SettingPanelTest, KeypadModeAboveOneShowsAsBAndIsNotSent)
{
    flash.haltech.hmode = 7;
    panel->UpdateSettings();
    EXPECT_EQ(flash.haltech.hmode, 1);
    EXPECT_EQ(panel->combobox1.item1.l[1]->text(), "B");
    EXPECT_TRUE(Writes().empty());
}

struct SliderCase {
    const char* name;
    Ctrackbar Csetting_panel::*slider;
    std::uint8_t SVantor_Flash::*byte;
    std::uint16_t mode;
};

void PrintTo(const SliderCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrightnessTest : public SettingPanelTest, public ::testing::WithParamInterface<SliderCase> {
protected:
    Ctrackbar& Slider() { return (*panel).*(GetParam().slider); }
    std::uint8_t Byte() const { return flash.*(GetParam().byte); }

    // Exactly one brightness report for this slider, carrying `value`, and a hub that
    // now holds what the image holds.
    void ExpectSent(int value)
    {
        const std::vector<HidData_t> writes = Writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].subcommand, item::kBrightness);
        EXPECT_EQ(writes[0].arg16, GetParam().mode);
        EXPECT_EQ(writes[0].payload[0], value);
        EXPECT_EQ(Byte(), value);
        EXPECT_EQ(Slider().value, value);
        EXPECT_TRUE(HubMatchesImage());
        ClearWrites();
    }
};

TEST_P(BrightnessTest, PlusMinusAndDragWriteTheImageThenSendOnce)
{
    // The hub's own value, as the refresh after the full read showed it.
    ASSERT_EQ(Slider().value, Byte());
    ASSERT_EQ(Slider().back_slider->x(), (Byte() - 50) * 263 / 205);

    // Grabbed 4 pixels into the knob; every pointer move sends once, also when the value
    // stays. The pointer is given in the track, as the user sees it.
    MyLabel* knob = Slider().back_slider;
    const int grab = 4;
    const auto drag_to = [&](int track_x) { Move(knob, {track_x - knob->x(), 7}); };
    Press(knob, {grab, 7});
    drag_to(900);
    ExpectSent(255);
    EXPECT_EQ(knob->x(), 263);
    drag_to(-400);
    ExpectSent(50);
    EXPECT_EQ(knob->x(), 0);
    // 205 x 130 / 263 = 101.3, and back: 101 x 263 / 205 = 129.6.
    drag_to(grab + 130);
    ExpectSent(151);
    EXPECT_EQ(knob->x(), 129);
    drag_to(grab + 130);
    ExpectSent(151);
    drag_to(900);
    ExpectSent(255);
    Release(knob, {900, 7});
    // Once let go, moving over the knob changes nothing.
    Move(knob, {-400, 7}, Qt::NoButton);
    EXPECT_TRUE(Writes().empty());

    Click(Slider().add);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Slider().value, 255);
    // A click moves by 13, about 5 % of 255; with Shift held by one.
    Click(Slider().minus);
    ExpectSent(242);
    ClickHolding(Slider().minus, Qt::ShiftModifier);
    ExpectSent(241);

    Press(knob, {grab, 7});
    Move(knob, {-400, 7});
    ExpectSent(50);
    Release(knob, {-400, 7});
    Click(Slider().minus);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Byte(), 50);
    ClickHolding(Slider().add, Qt::ShiftModifier);
    ExpectSent(51);
    Click(Slider().add);
    ExpectSent(64);
    // Near the top a click stops at full brightness.
    Press(knob, {grab, 7});
    drag_to(grab + 257);
    Release(knob, {grab + 257, 7});
    ClearWrites();
    ASSERT_GT(Slider().value, 255 - 13);
    Click(Slider().add);
    ExpectSent(255);
}

TEST_P(BrightnessTest, TheValueStandsAfterThePlusButtonAsAPercentage)
{
    const QRect slider = Slider().base->geometry();
    const QRect label = Slider().value_label->geometry();
    EXPECT_EQ(Slider().value_label->parentWidget(), Slider().base->parentWidget());
    EXPECT_GT(label.left(), slider.right());
    EXPECT_NEAR(label.center().y(), slider.center().y(), 1);
    struct Case {
        int value;
        QString text;
    };
    const Case cases[] = {{50, "20 %"}, {128, "50 %"}, {255, "100 %"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Slider().value = c.value;
        Slider().Update();
        EXPECT_EQ(Slider().value_label->text(), c.text);
        // Inside the settings panel, clear of its right edge.
        EXPECT_LE(Slider().value_label->geometry().right(), panel->l[0]->width());
    }
    // The value follows a click.
    Click(Slider().minus);
    EXPECT_EQ(Slider().value_label->text(), "95 %");
}

TEST_P(BrightnessTest, AMoveWithNoButtonDownEndsADragWhoseReleaseWasLost)
{
    MyLabel* knob = Slider().back_slider;
    Press(knob, {4, 7});
    Move(knob, {60, 7});
    ClearWrites();
    // The release went to a dialog that opened meanwhile; the pointer then hovers.
    const int value = Slider().value;
    Move(knob, {-400, 7}, Qt::NoButton);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Slider().value, value);
    EXPECT_FALSE(Slider().mouse_down);
}

INSTANTIATE_TEST_SUITE_P(BothSliders, BrightnessTest,
                         ::testing::Values(SliderCase{"RPM", &Csetting_panel::led_brightness,
                                                      &SVantor_Flash::led_brightness, 1},
                                           SliderCase{"Button", &Csetting_panel::button_brightness,
                                                      &SVantor_Flash::button_brightness, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingPanelTest, ChoosingBSendsTheModeAndTheImageFollows)
{
    ASSERT_EQ(flash.haltech.hmode, 0);
    Ccombobox& list = panel->combobox1;
    Click(list.item1.l[1]);
    ASSERT_TRUE(list.base->isVisible());
    EXPECT_TRUE(list.base->hasFocus());
    // Open, the list covers neither the engine speed below it nor the live monitor above.
    EXPECT_FALSE(list.base->geometry().intersects(panel->l[12]->geometry()));
    EXPECT_FALSE(list.base->geometry().intersects(panel->haltech_panel.base->geometry()));
    EXPECT_FALSE(list.base->geometry().intersects(list.item1.l[0]->geometry()));
    for (const auto& entry : list.item) {
        EXPECT_EQ(entry->l[1]->ForeColor(), QColor(Qt::white));
    }
    EXPECT_FALSE(list.item1.l[1]->toolTip().isEmpty());

    Click(list.item[1]->l[1]);
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].subcommand, item::kHMode);
    EXPECT_EQ(writes[0].payload[0], 1);
    EXPECT_EQ(flash.haltech.hmode, 1);
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_EQ(list.item1.l[1]->text(), "B");
    EXPECT_FALSE(list.base->isVisible());
}

// The figures follow a running engine at a reading pace: the first speed at once, the
// ones right after it not before the pace allows, and always the last one in the end.
TEST_F(SettingPanelTest, LiveInputShowsTheEngineSpeedRightAligned)
{
    LiveInput input{};
    input[48] = 0x10;
    input[49] = 0x02;
    panel->UpdateData(DecodeLiveInput(input));
    EXPECT_EQ(panel->l[12]->text(), "528");
    EXPECT_EQ(panel->l[12]->geometry().right() + 1, 1200 - 20);
    EXPECT_EQ(panel->l[12]->y(), 481);

    input[47] = 0xFF;
    input[49] = 0x30;
    panel->UpdateData(DecodeLiveInput(input));
    EXPECT_EQ(panel->l[12]->text(), "12304");
    EXPECT_EQ(panel->l[12]->geometry().right() + 1, 1200 - 20);

    input[46] = 1 << 3;
    panel->UpdateData(DecodeLiveInput(input));
    EXPECT_EQ(panel->keypad.key_data[11], 1);
    EXPECT_TRUE(Writes().empty());
}

// The normal hub's map: row r from 8000 - 400 r, one LED more each row up from one green
// LED at 4400 to all nine at 7600, shading green to red, and the top row at 8000 all red,
// flashing at level 2, at the RPM LED brightness 200.
TEST_F(SettingPanelTest, TheRpmStripShowsTheRowOfTheLiveEngineSpeed)
{
    // A lit cell at value 100 shows at 100 x 200 / 255.
    const auto shown = [](int hue) { return ScreenColour({static_cast<std::uint16_t>(hue), 100, 78}); };
    ShowLive(4399);
    ExpectStrip(0, {}, {});
    ShowLive(4400);
    ExpectStrip(1, shown(120), shown(120));
    ShowLive(6000);
    ExpectStrip(5, shown(120), shown(60));
    // A speed in the same row leaves the picture as it is.
    const qint64 drawn = panel->l[46]->Image().cacheKey();
    ShowLive(6399);
    EXPECT_EQ(panel->l[46]->Image().cacheKey(), drawn);

    // The top row blinks twice a second: lit in the first quarter second of each half.
    clock.SleepMs(static_cast<std::uint32_t>(500 - clock.NowMs() % 500));
    ShowLive(8000);
    ExpectStrip(9, shown(0), shown(0));
    clock.SleepMs(250);
    panel->ShowStrip();
    ExpectStrip(0, {}, {});
    clock.SleepMs(250);
    panel->ShowStrip();
    ExpectStrip(9, shown(0), shown(0));

    // A brightness change shows at once.
    emit panel->led_brightness.ValueChosen(100);
    ShowLive(4400);
    ExpectStrip(1, ScreenColour({120, 100, 39}), ScreenColour({120, 100, 39}));

    // Without a hub the strip is dark, and lit again as it was once the hub is back.
    panel->ShowHub(false);
    ExpectStrip(0, {}, {});
    panel->ShowHub(true);
    ExpectStrip(1, ScreenColour({120, 100, 39}), ScreenColour({120, 100, 39}));
    EXPECT_EQ(Writes().size(), 1u) << "only the brightness";
}

TEST_F(SettingPanelTest, TheRpmStripTellsTheLiveSpeedOnlyWhenItChanges)
{
    std::vector<std::optional<int>> told;
    QObject::connect(panel.get(), &Csetting_panel::LiveSpeed,
                     [&](std::optional<int> rpm) { told.push_back(rpm); });
    ShowLive(3000);
    ShowLive(3000);
    ShowLive(5000);
    panel->ShowHub(false);
    panel->ShowHub(false);
    panel->ShowHub(true);
    EXPECT_EQ(told, (std::vector<std::optional<int>>{3000, 5000, std::nullopt, 5000}));
}

}  // namespace
