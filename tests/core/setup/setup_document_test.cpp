// A setup open as a document, with no hub behind it: its edits change its own image
// through the same records, send nothing, and undo and redo play them back.
#include "core/setup/setup_document.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/image/element.h"
#include "tests/core/setup/setup_test_image.h"

namespace {

TEST(SetupDocument, EditsChangeItsImageAloneAndUndoRestoresIt)
{
    const SVantor_Flash setup = FullSetup();
    CSetupDocument document(setup, {SetupOrigin::Kind::file, "spa-wet.json"});
    CEdits& edits = document.Edits();
    std::vector<EditRecord> records;
    edits.SetRecorder([&](const EditRecord& record) { records.push_back(record); });

    ASSERT_TRUE(edits.SetKey(kFirstButton + 2, 0, 1));
    ASSERT_TRUE(edits.SetLedColour(kFirstExtraLed, 0, {120, 100, 50}));
    edits.SetBrightness(Brightness::button_leds, 9);
    ASSERT_TRUE(edits.SetOwnerName("Driver B").record);
    edits.SetRpmValue({0, 0, 1, 2}, 30);
    edits.SendRpm(true);
    edits.WaitForSends();

    EXPECT_EQ(document.Image().haltech.button[2].key, 1);
    // A copy: the packed hue may sit at an odd address.
    const std::uint16_t hue = document.Image().haltech.extra_led[0].hue;
    EXPECT_EQ(hue, 120);
    EXPECT_EQ(document.Image().button_brightness, 9);
    EXPECT_STREQ(document.Image().factory.user_name, "Driver B");
    EXPECT_NE(std::memcmp(document.Image().rpm_map, setup.rpm_map, sizeof setup.rpm_map), 0);
    // Nothing went anywhere, so nothing waits for a hub either.
    EXPECT_FALSE(edits.Link().opened);
    EXPECT_TRUE(edits.Pending().List().empty());
    EXPECT_EQ(records.size(), 5u);

    for (auto record = records.rbegin(); record != records.rend(); ++record)
        edits.Undo(*record);
    EXPECT_EQ(std::memcmp(&document.Image(), &setup, sizeof setup), 0);
    for (const EditRecord& record : records)
        edits.Redo(record);
    EXPECT_EQ(document.Image().haltech.button[2].key, 1);
    EXPECT_TRUE(edits.Pending().List().empty());
    EXPECT_EQ(document.Origin().file, "spa-wet.json");
}

}  // namespace
