// The main window with its worker against the simulated hub, for a Load the hub went
// away from part way: when the same hub is back the studio says how far it got and
// offers to finish it or to go back, and undo stays true to what the hub holds.
#include "core/device/command_items.h"
#include "core/device/image_access.h"
#include "core/edit/setup_items.h"
#include "core/setup/setup_history.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/core/setup/setup_test_image.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <cstring>
#include <filesystem>

namespace {

class LoadCutShortTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        LinkTest::SetUp();
        window = std::make_unique<VANTOR_STUDIO>();
        history_folder = std::filesystem::temp_directory_path() /
            ("vantor-cut-short-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(history_folder);
        window->history_folder = history_folder;
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
        before = ImageCopy(vantor, flash);
    }

    void TearDown() override
    {
        window.reset();
        std::filesystem::remove_all(history_folder);
        LinkTest::TearDown();
    }

    // Loads the full setup, which the hub goes away from at its first LED colour, then
    // plugs the hub in again; returns the offer that follows the read of it.
    QMessageBox* CutShortAndBack()
    {
        hub.Change([](SimConfig& config) {
            config.unplug_at_command = SimCode(kWrite, item::kHled);
            // The simulated hub queues every live report of the Load's pauses, which the
            // test clock passes at once, and after a replug that backlog outlasts the
            // read back's patience; a real hub's input buffer is bounded.
            config.live_period_ms = 0;
        });
        window->lock_panel.setup.Load(FullSetup());
        EXPECT_TRUE(SpinEventsUntil([&] { return !window->lock_panel.setup.Loading(); }));
        hub.Change([](SimConfig& config) { config.unplug_at_command.reset(); });
        hub.Replug();
        QMessageBox* offer = nullptr;
        EXPECT_TRUE(SpinEventsUntil([&] {
            offer = window->findChild<QMessageBox*>(QStringLiteral("cut_short_offer"));
            return offer != nullptr;
        }));
        mix = ImageCopy(vantor, flash);
        return offer;
    }

    void Choose(QMessageBox* offer, const QString& text)
    {
        for (QAbstractButton* button : offer->buttons()) {
            if (button->text() == text) {
                button->click();
                ASSERT_TRUE(SpinEventsUntil([&] { return !window->lock_panel.setup.Loading(); }));
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    void Undo()
    {
        window->UndoStep();
        ASSERT_TRUE(SpinEventsUntil([&] { return !window->lock_panel.setup.Loading(); }));
    }

    // Whether the hub holds `want` in every setting a read brings back (and, with
    // `answers`, that read did bring back: a request a busy machine saw go unanswered
    // leaves the studio's value): the others only the studio knew, as it sent them.
    bool HubHolds(const SVantor_Flash& want, const ConfigurationAnswers* answers = nullptr) const
    {
        const SVantor_Flash held = hub.Image();
        for (const SetupItem& item : SetupItems()) {
            if (!item.answered || (answers && !item.answered(*answers)))
                continue;
            if (std::memcmp(ImageBytes(held) + item.offset, ImageBytes(want) + item.offset, item.size) != 0)
                return false;
        }
        return true;
    }

    std::unique_ptr<VANTOR_STUDIO> window;
    std::filesystem::path history_folder;
    int refreshes = 0;
    SVantor_Flash before{};
    SVantor_Flash mix{};
};

TEST_F(LoadCutShortTest, FinishLoadingSendsTheRestAndUndoReturnsToWhatTheHubHeldThen)
{
    QMessageBox* offer = CutShortAndBack();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->text().contains(QStringLiteral("Loading stopped after 44 of 92 settings")))
        << offer->text().toStdString();
    EXPECT_TRUE(window->history.CanUndo()) << "the reconnect kept the history";
    const std::uint16_t identity = mix.device_id;
    const std::vector<HistoryEntry> kept = ListHistory(history_folder, identity);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front().cause, HistoryCause::load);
    const ConfigurationAnswers read = window->edits.Mirrored();
    EXPECT_TRUE(HubHolds(mix, &read));
    EXPECT_FALSE(HubHolds(FullSetup()));

    Choose(offer, QStringLiteral("Finish loading"));
    EXPECT_TRUE(window->lock_panel.setup.Message().contains(QStringLiteral("Setup loaded")))
        << window->lock_panel.setup.Message().toStdString();
    EXPECT_TRUE(HubHolds(FullSetup()));
    Undo();
    EXPECT_TRUE(HubHolds(mix)) << "undo of Finish is the Load cut short again";
    Undo();
    EXPECT_TRUE(HubHolds(before)) << "undo of the Load is the setup before it";
}

TEST_F(LoadCutShortTest, GoingBackLoadsTheSetupBeforeTheLoadAndUndoReturnsToWhatTheHubHeldThen)
{
    QMessageBox* offer = CutShortAndBack();
    ASSERT_NE(offer, nullptr);
    Choose(offer, QStringLiteral("Go back to the setup before the Load"));
    EXPECT_TRUE(window->lock_panel.setup.Message().contains(QStringLiteral("Setup loaded")))
        << window->lock_panel.setup.Message().toStdString();
    EXPECT_TRUE(HubHolds(before));
    Undo();
    EXPECT_TRUE(HubHolds(mix));
}

}  // namespace
