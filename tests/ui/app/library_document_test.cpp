// The main window with its worker against the simulated hub, for a library entry opened
// with no hub: every screen shows it and the title names it, nothing reaches the hub,
// and the hub, once plugged in again, is read and shown as before.
#include "core/setup/setup_library.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {

class LibraryDocumentTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        LinkTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<VANTOR_STUDIO>();
        window->lock_panel.library.folder = folder.path().toStdString();
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    }

    void TearDown() override
    {
        window.reset();
        LinkTest::TearDown();
    }

    QTemporaryDir folder;
    std::unique_ptr<VANTOR_STUDIO> window;
    int refreshes = 0;
};

TEST_F(LibraryDocumentTest, AnEntryOpenedWithNoHubIsShownAndNamedAndTheHubComesBackAsItWas)
{
    SVantor_Flash setup = hub.Image();
    const std::uint16_t held = setup.rpm_interval[4];
    setup.rpm_interval[4] = static_cast<std::uint16_t>(held + 200);
    ASSERT_TRUE(SaveToLibrary(folder.path().toStdString(), {.name = "Spa wet", .note = {}, .hub = std::nullopt},
                              setup, 0, "2027-01-03T11:48:10Z")
                    .entry);
    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    hub.ClearReceived();

    Clibrary_section& library = window->lock_panel.library;
    library.ShowEntries();
    ASSERT_EQ(library.entries->count(), 1);
    library.entries->setCurrentRow(0);
    library.OnOpen(nullptr, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Spa wet - not on a hub"));
    EXPECT_EQ(flash.rpm_interval[4], held + 200);
    EXPECT_EQ(refreshes, 1) << "the document is not kept as the hub's";

    hub.Replug();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 2; }));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VANTOR_STUDIO"));
    EXPECT_EQ(flash.rpm_interval[4], held);
    EXPECT_EQ(hub.Image().rpm_interval[4], held);
}

}  // namespace
