// The setup sheet's drawing in both languages: each control's key number on the hub
// picture where the control is, each rotary position's key and each threshold in a row
// of its own, the setup's name, owner and date, and every text on an A4 and on a Letter
// page without running into another.
#include "ui/setup/setup_sheet.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <gtest/gtest.h>

#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/screens/hub_elements.h"
#include "core/screens/key_senders.h"
#include "tests/core/setup/setup_test_image.h"
#include "tests/ui/setup/sheet_recorder.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"
#include "ui/screens/element_names.h"

namespace {

// Each test paints the setup sheet into a recorder that keeps the drawn texts with their places,
// then checks those records. To find where a setting is drawn, a test paints once as a baseline,
// changes one field in a copy of the facts, paints again and compares both lists index by index.
// The texts that differ are that field's, and their places are held against the hub picture or
// against each other. The other tests search one painting for exact wording or compare its text
// boxes. The fixture sets the language first, since painting and expected texts both depend on it.
constexpr int kDotsPerInch = 150;

// The paintable part of `size` inside 12 mm margins, as the PDF has it, in pixels.
QSize PagePixels(QPageSize::PageSizeId size)
{
    // On A4 the margins leave 186 by 273 mm, about 1098 by 1612 pixels at 150 dots per inch.
    const QPageLayout layout(QPageSize(size), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                             QPageLayout::Millimeter);
    return layout.paintRectPixels(kDotsPerInch).size();
}

std::vector<DrawnText> Drawn(const SheetFacts& facts, QSize page = PagePixels(QPageSize::A4))
{
    SheetRecorder recorder(page, kDotsPerInch);
    QPainter painter(&recorder);
    PaintSetupSheet(painter, QRectF(QPointF(), page), facts);
    // Ended by hand because the painter's destructor would run only after the return value had
    // been read from the recorder.
    painter.end();
    return recorder.Texts();
}

// The texts of `after` that differ from those of `before`, drawn in the same order.
std::vector<DrawnText> Changed(const std::vector<DrawnText>& before, const std::vector<DrawnText>& after)
{
    // A failed expectation does not stop the function, so the loop below is bounded by the shorter
    // list.
    EXPECT_EQ(before.size(), after.size());
    std::vector<DrawnText> changed;
    // Pairs by index, so a change may reword a text but not add or remove one: that would shift
    // all later pairs. A text that only moved is not reported.
    for (std::size_t n = 0; n < std::min(before.size(), after.size()); ++n) {
        if (before[n].text != after[n].text)
            changed.push_back(after[n]);
    }
    return changed;
}

// Looks the text up at the time of the call, so call it after SetLanguage. Without a translation
// Qt returns the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("SetupSheet", text);
}

// A key code other than `code` that sends a key.
std::uint8_t OtherKey(std::uint8_t code)
{
    // The remainder keeps a keypad code within the keypad's range: the last code, kKeypadKeys - 1,
    // wraps round to 4. Any code past the keypad becomes 3.
    return static_cast<std::uint8_t>(code < kKeypadKeys ? (code + 5) % kKeypadKeys : 3);
}

class SetupSheetTest : public ::testing::TestWithParam<Language> {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override
    {
        SetLanguage(GetParam());
        facts = ShownSheet(FullSetup(), QDateTime(QDate(2027, 1, 3), QTime(14, 5)));
        facts.name = QStringLiteral("Spa wet");
        facts.owner = QStringLiteral("Kim");
    }
    // The language is shared by the whole process, so it is put back for tests that run later.
    void TearDown() override { SetLanguage(Language::kEnglish); }

    SheetFacts facts;
};

TEST_P(SetupSheetTest, EachButtonsKeyNumberSitsOnItsControl)
{
    const std::vector<DrawnText> before = Drawn(facts);
    const QSize page = PagePixels(QPageSize::A4);
    const QTransform to_page = SheetToPage(QRectF(QPointF(), page));
    const QRectF hub = HubOnSheet();
    // Sheet units per unit of the hub picture. Element boxes are in picture units, so a centre is
    // scaled by this, moved by the picture's top left corner and only then mapped to page pixels.
    const double picture_scale = hub.width() / kHubPictureWidth;
    for (int button = 0; button < kButtons; ++button) {
        SCOPED_TRACE(ElementName(kFirstButton + button).toStdString());
        SheetFacts changed = facts;
        std::uint8_t& key = changed.setup.haltech.button[button].key;
        key = OtherKey(key);
        // The number on the picture and the key in the buttons' table.
        const std::vector<DrawnText> texts = Changed(before, Drawn(changed));
        // Fatal, because the next lines index both texts. They also rely on the picture being
        // painted before the table.
        ASSERT_EQ(texts.size(), 2U);
        EXPECT_EQ(texts[0].text, QString::number(KeyNumber(key)));
        EXPECT_EQ(texts[1].text, KeyName(key));
        const ElementBox box = HubElementBox(kFirstButton + button).value();
        const QPointF control = to_page.map(
            hub.topLeft() + QPointF(box.x + box.width / 2.0, box.y + box.height / 2.0) * picture_scale);
        const QPointF number = texts[0].box.center();
        // m11 is the page's horizontal scale, so the number's centre may lie up to 8 sheet units
        // from the control's, whatever the resolution.
        EXPECT_LT(QLineF(number, control).length(), 8 * to_page.m11())
            << "at " << number.x() << ", " << number.y() << " for " << control.x() << ", " << control.y();
    }
}

TEST_P(SetupSheetTest, EachRotaryPositionsKeyHasARowOfItsOwn)
{
    const std::vector<DrawnText> before = Drawn(facts);
    QPointF shown[kRotarySwitches][kRotaryPositions];
    for (int which = 0; which < kRotarySwitches; ++which) {
        for (int position = 0; position < kRotaryPositions; ++position) {
            SCOPED_TRACE(
                InputName({KeyInput::Kind::rotary_position, which * kRotaryPositions + position}).toStdString());
            SheetFacts changed = facts;
            // Both switches share one flat array: position 2 of the second switch is at
            // kRotaryPositions + 2.
            std::uint8_t& key = changed.setup.haltech.key_extra[which * kRotaryPositions + position];
            key = OtherKey(key);
            const std::vector<DrawnText> texts = Changed(before, Drawn(changed));
            ASSERT_EQ(texts.size(), 1U);
            EXPECT_EQ(texts[0].text, KeyName(key));
            shown[which][position] = texts[0].at;
        }
    }
    // Runs after all places are gathered, as it compares the two switches and neighbouring
    // positions.
    for (int position = 0; position < kRotaryPositions; ++position) {
        SCOPED_TRACE(position);
        // The left switch's column, then the right one's, one row a position downwards.
        EXPECT_LT(shown[0][position].x(), shown[1][position].x());
        EXPECT_EQ(shown[0][position].y(), shown[1][position].y());
        if (position > 0) {
            EXPECT_GT(shown[0][position].y(), shown[0][position - 1].y());
        }
    }
}

TEST_P(SetupSheetTest, EachThresholdHasTheRowOfItsLights)
{
    const std::vector<DrawnText> before = Drawn(facts);
    double last_y = 0;
    for (int row = 0; row < kRpmRows; ++row) {
        SCOPED_TRACE(row);
        SheetFacts changed = facts;
        // Row 0 gets 12345, row 1 gets 12344, so a number drawn for the wrong row does not match.
        // The value must differ from the one in the baseline, or no text would change.
        changed.setup.rpm_interval[row] = static_cast<std::uint16_t>(12345 - row);
        const std::vector<DrawnText> texts = Changed(before, Drawn(changed));
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].text, QString::number(12345 - row));
        EXPECT_GT(texts[0].at.y(), last_y);
        last_y = texts[0].at.y();
    }
}

TEST_P(SetupSheetTest, SaysTheFlashSetting)
{
    struct Case {
        int flash;
        QString said;
    };
    const Case cases[] = {
        {0, Tr("Shift warning flash: off")},
        {1, Tr("Shift warning flash: level %1 of %2").arg(1).arg(10)},
        {10, Tr("Shift warning flash: level %1 of %2").arg(10).arg(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flash);
        // Overwrites the fixture's own facts, which is fine here because no baseline is compared.
        facts.setup.rpm_interval_extra = static_cast<std::uint8_t>(c.flash);
        const std::vector<DrawnText> texts = Drawn(facts);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == c.said; }),
                  1);
    }
}

TEST_P(SetupSheetTest, NamesTheSetupItsOwnerAndDateInTheLanguage)
{
    const std::vector<DrawnText> texts = Drawn(facts);
    const QString title = Tr("Setup sheet");
    // Holds both ways: the title must equal the English words in English and must differ from them
    // in Chinese, so a missing translation fails.
    EXPECT_EQ(title == QStringLiteral("Setup sheet"), GetParam() == Language::kEnglish);
    for (const QString& want : {title, QStringLiteral("Spa wet"), Tr("Owner: %1").arg(QStringLiteral("Kim")),
                                Tr("Date: %1").arg(QStringLiteral("2027-01-03 14:05")), LedModeName(2)}) {
        SCOPED_TRACE(want.toStdString());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == want; }));
    }
}

TEST_P(SetupSheetTest, EveryTextFitsAnA4AndALetterPageWithoutMeetingAnother)
{
    // As long a name as the hub keeps, 49 bytes, in wide letters.
    const QString widest = QString(49, QLatin1Char('W'));
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(size).toStdString());
        facts.name = size == QPageSize::A4 ? widest : QStringLiteral("Spa wet");
        // Name and owner are equally long, so both are at their widest in the same painting.
        facts.owner = facts.name;
        const QSize page = PagePixels(size);
        const std::vector<DrawnText> texts = Drawn(facts, page);
        for (std::size_t n = 0; n < texts.size(); ++n) {
            SCOPED_TRACE(texts[n].text.toStdString());
            EXPECT_TRUE(QRectF(QPointF(), page).contains(texts[n].box));
            // A pixel of a glyph's side bearing may touch its neighbour's.
            const QRectF inner = texts[n].box.adjusted(1, 1, -1, -1);
            // Starts at n + 1 to test each pair once. Only one box of the pair is shrunk: a box
            // from 0 to 100 becomes 1 to 99, so a neighbour starting at 99 passes and one at 98
            // fails.
            for (std::size_t other = n + 1; other < texts.size(); ++other)
                EXPECT_FALSE(inner.intersects(texts[other].box)) << "meets " << texts[other].text.toStdString();
        }
    }
}

// The generator ends each test's name with its language, as in
// BothLanguages/SetupSheetTest.SaysTheFlashSetting/English, where the default would be an index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, SetupSheetTest, ::testing::Values(Language::kEnglish, Language::kChinese),
                         [](const auto& info) {
                             return info.param == Language::kEnglish ? "English" : "Chinese";
                         });

}  // namespace
