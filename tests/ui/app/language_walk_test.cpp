// A walk through every screen, side panel, overlay and dialog of the studio against the
// simulated hub, in Chinese and in English: every text and tooltip shown on the way is
// in the language chosen. In Chinese no English word may show but the names that stay
// as they are (product and maker names, units, numbers, file names, versions); in
// English no Chinese character may show. Each offender is named with where it showed.
#include "core/device/command_items.h"
#include "core/image/element.h"
#include "core/setup/setup_history.h"
#include "tests/core/firmware/firmware_fixture.h"
#include "tests/core/setup/setup_test_image.h"
#include "tests/support/case_name.h"
#include "tests/ui/support/pointer.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/language.h"
#include "ui/controls/my_label.h"
#include "ui/firmware/firmware_form.h"
#include "ui/screens/owner_name.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>
#include <limits>
#include <map>
#include <set>

namespace {

using Nfirmware_form::Cfirmware_form;
using Shown = Cfirmware_form::Shown;

// Words that read the same in every language, in any case: names, abbreviations and
// units. "map" is the RPM map, as the studio's Chinese has always named it; "bash",
// "demo" and "vantor_studio_demo" are the commands that start the demo.
const QStringList kKeptWords = {
    QStringLiteral("Vantor"),  QStringLiteral("VANTOR_STUDIO"),
    QStringLiteral("Studio"),  QStringLiteral("Haltech"),
    QStringLiteral("RPM"),     QStringLiteral("LED"),
    QStringLiteral("LEDs"),    QStringLiteral("ms"),
    QStringLiteral("ECU"),     QStringLiteral("PC"),
    QStringLiteral("USB"),     QStringLiteral("README"),
    QStringLiteral("udev"),    QStringLiteral("vantorctl"),
    QStringLiteral("SHA-256"), QStringLiteral("Ctrl"),
    QStringLiteral("Shift"),   QStringLiteral("map"),
    QStringLiteral("PDF"),     QStringLiteral("bash"),
    QStringLiteral("demo"),    QStringLiteral("vantor_studio_demo"),
};

// What is left of `text` once file names, paths, the `names` the user gave and the kept
// words are taken out: the English words in it. Single letters name things (an LED, a
// column) and stay too.
QStringList EnglishWords(const QString& text, const QStringList& names)
{
    static const QRegularExpression file_or_path(
        QStringLiteral(R"(\S*[/\\]\S*|\S+\.(json|bin|sha256|log|png)\b)"));
    static const QRegularExpression word(QStringLiteral(R"([A-Za-z][A-Za-z0-9_'’-]*)"));
    // Hex ids, sums and versions: "2A01", "0x0401", "f014c522...", "V3", "V4.1".
    static const QRegularExpression figure(QStringLiteral(R"(^(0x)?(?=.*\d)[0-9A-Fa-f]+$|^V\d+(\.\d+)*$)"));
    QString rest = text;
    for (const QString& name : names)
        rest.remove(name);
    rest.remove(file_or_path);
    QStringList words;
    for (auto match = word.globalMatch(rest); match.hasNext();) {
        const QString found = match.next().captured();
        if (found.size() > 1 && !kKeptWords.contains(found, Qt::CaseInsensitive) &&
            !figure.match(found).hasMatch())
            words << found;
    }
    return words;
}

bool HoldsChinese(const QString& text)
{
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

// Plain text, for a label that holds rich text.
QString Plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

struct Walk {
    Language language;
    const char* name;
};

void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

class LanguageWalkTest : public FirmwareTest, public ::testing::WithParamInterface<Walk> {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        FirmwareTest::SetUp();
        SetLanguage(GetParam().language);
    }

    void TearDown() override
    {
        user.stop();
        if (window) {
            // Nothing may wait when the window goes, or closing it would ask.
            window->edits.DropPending();
            window.reset();
        }
        SetLanguage(Language::kEnglish);
        FirmwareTest::TearDown();
    }

    // Every text `root` and the widgets in it show now, each noted with `where`.
    void Take(const QWidget* root, const QString& where)
    {
        QList<const QWidget*> widgets{root};
        for (const QWidget* child : root->findChildren<const QWidget*>())
            widgets << child;
        for (const QWidget* widget : widgets) {
            if (!widget->isVisible())
                continue;
            const QString at = where + QStringLiteral(" / ") + Name(widget);
            Note(widget->toolTip(), at + QStringLiteral(" (tooltip)"));
            if (widget->isWindow())
                Note(widget->windowTitle(), at + QStringLiteral(" (title)"));
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                Note(label->text(), at);
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                Note(button->text(), at);
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                Note(edit->placeholderText(), at + QStringLiteral(" (placeholder)"));
            if (const auto* box = qobject_cast<const QMessageBox*>(widget)) {
                Note(box->text(), at);
                Note(box->informativeText(), at);
            }
            if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
                TakeTree(*tree, at);
        }
    }

    void TakeTree(const QTreeWidget& tree, const QString& at)
    {
        for (int column = 0; column < tree.columnCount(); ++column)
            Note(tree.headerItem()->text(column), at + QStringLiteral(" (heading)"));
        for (int row = 0; row < tree.topLevelItemCount(); ++row) {
            for (int column = 0; column < tree.columnCount(); ++column) {
                Note(tree.topLevelItem(row)->text(column), at);
                Note(tree.topLevelItem(row)->toolTip(column), at + QStringLiteral(" (tooltip)"));
            }
        }
    }

    // The widget by its object name, or its class, in the panel that holds it.
    QString Name(const QWidget* widget) const
    {
        QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                      : widget->objectName();
        for (const QWidget* holder = widget; holder; holder = holder->parentWidget()) {
            if (const auto panel = panels.find(holder); panel != panels.end())
                return panel->second + QStringLiteral(": ") + name;
        }
        return name;
    }

    void Note(const QString& text, const QString& where)
    {
        const QString plain = Plain(text).trimmed();
        if (!plain.isEmpty())
            shown[plain].insert(where);
    }

    // The hub elements' tooltips follow the pointer: it enters each of them.
    void PointAtElements()
    {
        for (MyLabel* element : window->setting_panel.l) {
            if (element) {
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(element, &enter);
            }
        }
    }

    // A hub of an older release that drops off the bus part way through the update and
    // stays away until plugged in again. It sends only replies: on the manual clock the
    // paused worker's loop makes time fly, and streamed input would bury them.
    void FailingOldHub()
    {
        hub.Change([this](SimConfig& config) {
            config.release = 0x0401;
            firmware =
                SimInstallFirmware(config, Faults(&SimFirmwareFaults::unplug, SimFirmwareStage::application, 80));
            config.restart_ms = std::numeric_limits<std::uint32_t>::max();
            config.live_period_ms = 0;
        });
    }

    // The update dialog plays the user: the offer taken, the failure and the question on
    // leaving it seen, the hub plugged in again, the retry taken and the update completed.
    void PlayUpdate(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Take(box, QStringLiteral("firmware: leaving"));
            for (QAbstractButton* button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::RejectRole)
                    button->click();
            }
            return;
        }
        auto* form = qobject_cast<Cfirmware_form*>(modal);
        if (!form)
            return;
        const Shown state = form->State();
        if (states_taken.insert(state).second)
            Take(form, QStringLiteral("firmware: state %1").arg(static_cast<int>(state)));
        switch (state) {
        case Shown::offer:
        case Shown::complete:
            Press(form->l[5], {2, 2});
            break;
        case Shown::failed:
            if (!asked_leaving) {
                asked_leaving = true;
                // The question runs a loop of its own, which this call must not wait in.
                QTimer::singleShot(0, form, [form] { Click(form->l[2], {2, 2}); });
            } else if (!hub.Plugged()) {
                hub.Change([](SimConfig& config) { config.restart_ms = kSimRestartMs; });
                hub.Replug();
            } else if (form->l[5]->BackColor() == QColor(255, 184, 0)) {
                Press(form->l[5], {2, 2});
            }
            break;
        case Shown::updating:
        case Shown::setting_up:
        case Shown::waiting_for_hub:
        case Shown::set_up_failed:
            break;
        }
    }

    // Every message box over the window now, each then closed.
    void TakeBoxes(const QString& where)
    {
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
            if (box->isVisible()) {
                Take(box, where);
                box->close();
            }
        }
    }

    void OpenStudio()
    {
        FailingOldHub();
        // A setup kept of this hub before: the studio offers it back after the update.
        const HistoryRecord kept =
            RecordSetup(QFile::encodeName(CSetupBackup::DataFolder()).toStdString(), hub.Image().device_id,
                        HistoryCause::read, FullSetup(), kVantorRelease, HistoryClock::now());
        ASSERT_EQ(kept.error.kind, HistoryProblem::Kind::none) << kept.error;
        window = std::make_unique<VANTOR_STUDIO>();
        window->history_folder = folder / "history";
        window->firmware_dialog = [this](QWidget* parent, CHubSetUp& set_up) {
            Cfirmware_form dialog(vantor, folder, set_up, parent);
            dialog.exec();
        };
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        panels = {
            {window->panel_home.l[9], QStringLiteral("connecting screen")},
            {window->panel_home.HubPicture(), QStringLiteral("hub picture")},
            {window->setting_panel.l[0], QStringLiteral("settings panel")},
            {window->keil_panel.l[0], QStringLiteral("side panel")},
            {window->encoder_panel.l[0], QStringLiteral("rotary panel")},
            {window->rpm_panel.led_panel.l[0], QStringLiteral("RPM editor's colour panel")},
            {window->rpm_panel.l[0], QStringLiteral("RPM editor")},
            {window->lock_panel.base, QStringLiteral("lock panel")},
        };
        QObject::connect(&user, &QTimer::timeout, [this] { PlayUpdate(QApplication::activeModalWidget()); });
        user.start(1);
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }, std::chrono::seconds(20)));
        user.stop();
        for (const Shown state : {Shown::offer, Shown::updating, Shown::failed, Shown::complete})
            EXPECT_TRUE(states_taken.count(state))
                << "the update dialog never showed state " << static_cast<int>(state);
        EXPECT_TRUE(asked_leaving);
        ASSERT_TRUE(SpinEventsUntil([&] { return !window->findChildren<QMessageBox*>().isEmpty(); },
                                    std::chrono::seconds(10)))
            << "no restore offered after the update";
        TakeBoxes(QStringLiteral("after the update"));
    }

    void WalkSettingsPanel()
    {
        PointAtElements();
        Take(window.get(), QStringLiteral("settings panel"));
    }

    void WalkSidePanels()
    {
        setting_panel::Csetting_panel& settings = window->setting_panel;
        for (int number = kFirstButton; number < kLeftRotarySwitch; ++number) {
            settings.OnSet(number);
            const QString where = QStringLiteral("side panel of element %1").arg(number);
            if (KindOf(number) == ElementKind::side_key) {
                Take(window.get(), where);
                continue;
            }
            for (int mode = 0; mode < 4; ++mode) {
                Click(window->keil_panel.led_panel.Tab(mode));
                Take(window.get(), where + QStringLiteral(", LED mode %1").arg(mode));
            }
        }
        for (int number = kFirstExtraLed; number < kFirstExtraLed + kExtraLeds; ++number) {
            settings.OnSet(number);
            Take(window.get(), QStringLiteral("side panel of extra LED %1").arg(number));
        }
        settings.OnBack2Setting(nullptr, nullptr);
        for (const int number : {kLeftRotarySwitch, kRightRotarySwitch}) {
            settings.OnSet(number);
            Take(window.get(), QStringLiteral("rotary panel of element %1").arg(number));
            settings.OnBack2Setting(nullptr, nullptr);
        }
    }

    void WalkRpmEditor()
    {
        window->setting_panel.ShowRPMPanel(kRpmStrip);
        Nrpm_panel::Crpm_panel& editor = window->rpm_panel;
        ASSERT_TRUE(editor.l[0]->isVisible());
        Take(window.get(), QStringLiteral("RPM editor"));
        // A rectangle of cells opens the colour panel beside the grid.
        MyLabel* first = editor.map.l[0];
        MyLabel* last = editor.map.l[2 * 9 + 3];
        Press(first, {9, 9});
        const QPoint over = first->mapFromGlobal(last->mapToGlobal(QPoint(9, 9)));
        Move(first, over);
        Release(first, over);
        Take(window.get(), QStringLiteral("RPM editor, colour panel"));
        Click(editor.l[14]);
        Take(window.get(), QStringLiteral("RPM editor, sweeping"));
        Click(editor.l[14]);
        editor.HideBase(nullptr, nullptr);
    }

    void WalkLockPanel()
    {
        window->ShowLock(nullptr, nullptr);
        Clock_panel& lock = window->lock_panel;
        Take(window.get(), QStringLiteral("lock panel"));
        Click(lock.copy_diagnostics);
        Take(window.get(), QStringLiteral("lock panel, diagnostics copied"));

        const std::filesystem::path refused = folder / "refused.json";
        // An empty file: the Load refuses it before it sends anything.
        std::ofstream empty(refused);
        empty.close();
        lock.setup.ask_load_path = [refused](const QString&) { return QString::fromStdString(refused.string()); };
        lock.setup.OnLoad(nullptr, nullptr);
        Take(window.get(), QStringLiteral("lock panel, setup file refused"));
    }

    // A Load the hub goes away from at its first LED colour, then the hub back.
    void WalkCutShortLoad()
    {
        hub.Change([](SimConfig& config) { config.unplug_at_command = SimCode(kWrite, item::kHled); });
        window->lock_panel.setup.Load(FullSetup());
        ASSERT_TRUE(
            SpinEventsUntil([&] { return !window->lock_panel.setup.Loading(); }, std::chrono::seconds(10)));
        Take(window.get(), QStringLiteral("lock panel, Load failed"));
        hub.Change([](SimConfig& config) { config.unplug_at_command.reset(); });
        hub.Replug();
        QMessageBox* offer = nullptr;
        ASSERT_TRUE(SpinEventsUntil(
            [&] {
                offer = window->findChild<QMessageBox*>(QStringLiteral("cut_short_offer"));
                return offer != nullptr;
            },
            std::chrono::seconds(10)));
        TakeBoxes(QStringLiteral("the hub back after the Load"));
        window->lock_panel.HideBase(nullptr, nullptr);
    }

    void WalkWithoutHub()
    {
        hub.Unplug();
        ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }, std::chrono::seconds(10)));
        ASSERT_TRUE(
            SpinEventsUntil([&] { return window->panel_home.l[9]->isVisible(); }, std::chrono::seconds(10)));
        Take(window.get(), QStringLiteral("connecting screen"));

        // An edit waiting for the hub: closing asks first.
        window->edits.SetKeypadMode(1);
        ASSERT_TRUE(SpinEventsUntil([&] { return !window->edits.Pending().Empty(); }, std::chrono::seconds(10)));
        PointAtElements();
        Take(window.get(), QStringLiteral("settings panel, an edit waiting"));
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = true;
            Take(box, QStringLiteral("close question"));
            box->button(QMessageBox::Cancel)->click();
        });
        window->close();
        EXPECT_TRUE(asked);

        hub.Change([](SimConfig& config) { config.open_fault = SimOpenFault::refused; });
        hub.Replug();
        ASSERT_TRUE(SpinEventsUntil([&] { return window->vantor_worker.HubRefused(); }, std::chrono::seconds(10)));
        ASSERT_TRUE(
            SpinEventsUntil([&] { return window->panel_home.l[12]->isVisible(); }, std::chrono::seconds(10)));
        Take(window.get(), QStringLiteral("connecting screen, hub refused"));
    }

    // Another hub, which leaves some settings unanswered: the edit that waited is
    // dropped with a word, and the screens say what the hub did not answer for.
    void WalkAnotherHub()
    {
        const int before = refreshes;
        hub.Change([](SimConfig& config) {
            config.open_fault = SimOpenFault::none;
            config.image.device_id = 0x3B02;
            // A request the hub leaves unanswered is given up after a run of other
            // reports: the hub streams its live input again.
            config.live_period_ms = SimConfig{}.live_period_ms;
            for (const std::uint8_t unread : {item::kRpmMap, item::kLedColourA, item::kKeilReset})
                config.silent.insert(SimCode(kRead, unread));
        });
        hub.Replug();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes > before; }, std::chrono::seconds(10)));
        EXPECT_FALSE(window->findChildren<QMessageBox*>().isEmpty()) << "the waiting edit went without a word";
        TakeBoxes(QStringLiteral("another hub"));
        PointAtElements();
        Take(window.get(), QStringLiteral("another hub"));
        window->ShowLock(nullptr, nullptr);
        Take(window.get(), QStringLiteral("another hub, lock panel"));
        window->lock_panel.HideBase(nullptr, nullptr);
        window->setting_panel.ShowRPMPanel(kRpmStrip);
        Take(window.get(), QStringLiteral("another hub, RPM editor"));
        window->rpm_panel.HideBase(nullptr, nullptr);
    }

    std::unique_ptr<VANTOR_STUDIO> window;
    QTimer user;
    int refreshes = 0;
    std::set<Shown> states_taken;
    bool asked_leaving = false;
    // The panels by their bases, to say where a text showed.
    std::map<const QWidget*, QString> panels;
    // Every text shown, with where it showed.
    std::map<QString, std::set<QString>> shown;
};

TEST_P(LanguageWalkTest, EveryTextShownIsInTheLanguageChosen)
{
    OpenStudio();
    WalkSettingsPanel();
    WalkSidePanels();
    WalkRpmEditor();
    WalkLockPanel();
    WalkCutShortLoad();
    WalkWithoutHub();
    WalkAnotherHub();

    ASSERT_GT(shown.size(), 100u) << "the walk saw next to nothing";
    // The owner's name is the user's, shown as given.
    const SVantor_Flash held = hub.Image();
    const QStringList names = {OwnerName(held.factory.user_name, sizeof held.factory.user_name)};
    QStringList offenders;
    for (const auto& [text, where] : shown) {
        const bool wrong =
            GetParam().language == Language::kChinese ? !EnglishWords(text, names).isEmpty() : HoldsChinese(text);
        if (!wrong)
            continue;
        // The first places it showed are enough to find it.
        const QStringList places(where.begin(), where.end());
        QString at = places.mid(0, 3).join(QStringLiteral("\n    at "));
        if (places.size() > 3)
            at += QStringLiteral("\n    (and %1 places more)").arg(places.size() - 3);
        offenders << QStringLiteral("\"%1\"\n    at %2").arg(text, at);
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.size() << " texts not in " << GetParam().name << ":\n"
                                     << offenders.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest,
                         ::testing::Values(Walk{Language::kChinese, "Chinese"},
                                           Walk{Language::kEnglish, "English"}),
                         CaseName<Walk>);

}  // namespace
