// Edits from one thread at about 1 kHz while other threads read the hub in full, load a
// setup and run the post-update sequence, in real time: run under ThreadSanitizer, where
// an image field written outside the image lock shows as a race.
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "core/device/clock.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/setup/setup_load.h"
#include "sim/sim_hub.h"
#include "tests/core/device/real_time_link_fixture.h"
#include "tests/support/eventually.h"

namespace {

class EditsThreadedTest : public RealTimeLinkTest {
protected:
    void SetUp() override
    {
        RealTimeLinkTest::SetUp();
        vantor.ReadInput();
        ASSERT_TRUE(vantor.opened);
    }

    // Edits of every kind sent at once, each pacing itself at about a millisecond, until
    // `done`.
    int EditUntil(const std::atomic<bool>& done)
    {
        int made = 0;
        for (; !done; ++made) {
            const auto hue = static_cast<std::uint16_t>(made % 360);
            const auto level = static_cast<std::uint8_t>(made % 101);
            switch (made % 5) {
            case 0:
                edits.SetLedColour(13 + made % 8, made % 4, {hue, level, level});
                break;
            case 1:
                edits.SetLedColour(31 + made % 4, 0, {hue, level, level});
                break;
            case 2:
                edits.SetKey(13 + made % 10, 0, static_cast<std::uint8_t>(made % 15));
                break;
            case 3:
                edits.SetBrightness(made % 2 ? Brightness::rpm_leds : Brightness::button_leds,
                                    static_cast<std::uint8_t>(50 + level));
                break;
            default:
                edits.SetRpmValue(CellsBetween({0, 0}, {8, 9}), level);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return made;
    }

    CEdits edits{flash, vantor};
};

TEST_F(EditsThreadedTest, EditsMeetFullReadsLoadsAndThePostUpdateSequence)
{
    std::atomic<bool> done{false};
    std::thread reader([&] {
        for (int i = 0; i < 3; ++i)
            FullRead(vantor, flash);
        const auto lease = vantor.TakeHub();
        PostUpdate(vantor, flash);
    });
    std::thread loader([&] {
        CSetupLoad load(edits);
        SVantor_Flash setup{};
        {
            const auto image = vantor.LockImage();
            setup = flash;
        }
        if (load.Start(setup)) {
            EXPECT_TRUE(Eventually([&] { return load.TakeResult().has_value(); })) << "the load never ended";
        }
        reader.join();
        done = true;
    });
    const int made = EditUntil(done);
    loader.join();
    EXPECT_GT(made, 100);

    // Once the threads are done, an edit and a full read agree with the hub.
    ASSERT_TRUE(edits.SetLedColour(15, 2, {123, 45, 67}));
    FullRead(vantor, flash);
    EXPECT_EQ(+flash.haltech.button[2].led[2].hue, 123);
    EXPECT_EQ(flash.haltech.button[2].led[2].sat, 45);
}

}  // namespace
