// The lock panel's setup files and library as assistive technology reads them: buttons
// named by their text, pressing Save and Load through the interface doing what a click
// does, and each outcome, a refused file too, said by the message line's alert.
#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "core/setup/setup_store.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/access/access_factory.h"
#include "ui/screens/library_section.h"
#include "ui/screens/lock_panel.h"
#include "ui/screens/setup_section.h"

namespace {

class LockPanelAccessTest : public ScreenTest {
protected:
    static void SetUpTestSuite()
    {
        ScreenTest::SetUpTestSuite();
        InstallAccessFactory();
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        panel = std::make_unique<Clock_panel>(flash, edits);
        panel->parent = base.get();
        panel->Set();
        panel->base->show();
        panel->setup.ask_load_path = [this](const QString&) { return load_path; };
        panel->setup.ask_save_path = [this](const QString&) { return save_path; };
    }

    void TearDown() override
    {
        panel.reset();
        ScreenTest::TearDown();
    }

    static QAccessibleInterface* Of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
    static void Press(QWidget* widget)
    {
        Of(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // What the message line's alert says, and that it says what the line shows.
    std::string Alert()
    {
        QAccessibleInterface* line = Of(panel->setup.l[9]);
        EXPECT_EQ(line->role(), QAccessible::AlertMessage);
        EXPECT_EQ(line->text(QAccessible::Name), panel->setup.Message().simplified());
        return line->text(QAccessible::Name).toStdString();
    }

    QTemporaryDir folder;
    QString load_path;
    QString save_path;
    std::unique_ptr<Clock_panel> panel;
};

TEST_F(LockPanelAccessTest, ButtonsAreNamedByTheirText)
{
    Csetup_section& setup = panel->setup;
    Clibrary_section& library = panel->library;
    struct Case {
        const char* what;
        QWidget* button;
        QString name;
    };
    const Case cases[] = {
        {"Save setup", setup.l[3], QStringLiteral("Save setup")},
        {"Load setup", setup.l[4], QStringLiteral("Load setup")},
        {"sheet", setup.l[15], QStringLiteral("Print / Save as PDF")},
        {"Restore", setup.l[12], setup.l[13]->text()},
        {"library Open", library.l[1], library.l[2]->text()},
        {"library Delete", library.l[5], library.l[6]->text()},
        {"library Apply", library.l[12], library.l[13]->text()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* read = Of(c.button);
        EXPECT_EQ(read->role(), QAccessible::Button);
        EXPECT_FALSE(c.name.isEmpty());
        EXPECT_EQ(read->text(QAccessible::Name), c.name);
    }
}

TEST_F(LockPanelAccessTest, PressingSaveAndLoadSaysEachOutcome)
{
    save_path = folder.filePath("saved.json");
    Press(panel->setup.l[3]);
    EXPECT_EQ(Alert(), "Setup saved to " + QDir::toNativeSeparators(save_path).toStdString());
    ASSERT_TRUE(LoadSetupFile(save_path.toStdString(), DefaultFlash()).image);

    // The setup check refuses a file that is no setup: the alert says why, nothing is sent.
    load_path = folder.filePath("broken.json");
    std::ofstream(load_path.toStdString()) << "{ not a setup";
    ClearWrites();
    Press(panel->setup.l[4]);
    EXPECT_EQ(Alert().rfind("Not loaded", 0), 0u) << Alert();
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
