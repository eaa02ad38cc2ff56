#include "ui/app/studio_start.h"

#include "core/device/hub_lock.h"
#include "core/log/log.h"
#include "ui/access/access_factory.h"
#include "ui/app/diagnostics_log.h"
#include "ui/app/diagnostics_report.h"
#include "ui/app/instance_hand_over.h"
#include "ui/app/studio_options.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/controls/picture.h"
#include "ui/controls/product_name.h"
#include "ui/firmware/firmware_form.h"
#include "ui/window/qt_runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <optional>

namespace {
// Names the file both ways, since
// the message box may not be seen when the studio was started from a terminal.
void ReportMissingPicture(const MissingPicture& missing)
{
    std::fprintf(stderr, "%s: picture file missing or unreadable: %s\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(missing.Path()));
    QMessageBox::critical(
        nullptr, ProductName(),
        QCoreApplication::translate("StudioStart",
                                    "A picture file of the studio is missing or unreadable:\n%1\n\n"
                                    "Reinstall the studio.")
            .arg(missing.Path()));
}

// Once the window runs, a missing picture surfaces inside an event handler: report it
// and end at once, without unwinding through Qt or running destructors of a half-changed
// screen.
[[noreturn]] void EndOnMissingPicture(const MissingPicture& missing)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    ReportMissingPicture(missing);
    std::_Exit(1);
}

// The firmware dialog whose update is under way: from the first block sent until the
// hub runs the new firmware and is set up (CUpdateFlow::UnderWay), within the firmware
// gate's hold of the update lock. Ending the studio then could leave the hub without
// working firmware; a dialog that only offers the update holds nothing, and the studio
// yields to a newer one as at any other time.
Nfirmware_form::Cfirmware_form* FirmwareUpdateUnderWay()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<Nfirmware_form::Cfirmware_form*>(window);
        if (dialog && dialog->Flow().UnderWay())
            return dialog;
    }
    return nullptr;
}

// The refusal a newer studio shows names this update: its dialog comes to the front first,
// so that the newer one's box, which stays on top, opens over it.
void RaiseFirmwareUpdate()
{
    if (auto* dialog = FirmwareUpdateUnderWay()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void ChooseLanguage()
{
    const QString system = QLocale::system().uiLanguages().value(0, QLocale::system().name());
    SetLanguage(ChosenLanguage(QApplication::arguments(), system));
}
}  // namespace

int RunStudio(int argc, char* argv[], const std::function<void()>& prepare)
{
    // Pictures are large and come and go with their panels: each is mapped from the system
    // and handed back when freed. glibc would otherwise raise that threshold to the size of
    // the first large block freed, and keep every later picture in its heap after it is
    // freed, resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    {
        // Answered before the window's application object exists, which needs a display.
        const QCoreApplication answer(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        if (StudioOptionText(arguments)) {
            ChooseLanguage();
            std::fputs(qPrintable(*StudioOptionText(arguments)), stdout);
            return 0;
        }
    }
    TuneQtForLiveViews();
    QApplication app(argc, argv);
    InstallAccessFactory();
    InstallDiagnosticsLog();
    Log(LogCategory::link, LogLevel::info, StartedLine(CurrentStudioFacts(QGuiApplication::primaryScreen())));
    // Message boxes, menus and text boxes look the same on every desktop, whatever
    // theme the user runs.
    QApplication::setStyle(QStringLiteral("Fusion"));
    SetPictureScale(ScreenPictureScale());
    InstallFontSubstitutions();
    ChooseLanguage();

    // Outlives the window: an older instance's answer "quitting" is followed by the end
    // of its connection once its window has let go of the hub.
    CInstanceHandOver hand_over(InstanceServerName(), [] { return FirmwareUpdateUnderWay() != nullptr; });
    QObject::connect(&hand_over, &CInstanceHandOver::Refused, &RaiseFirmwareUpdate);
    if (hand_over.TakeOver() == CInstanceHandOver::Outcome::other_is_updating) {
        const QString text = QCoreApplication::translate(
            "StudioStart",
            "Another Vantor Studio is updating the hub's firmware. Wait until the update has "
            "finished, then start the studio again.");
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(text));
        // No window of this studio exists for the box to belong to; the update's window is
        // another program's. Openbox, like most X11 window managers, keeps a window above
        // the others when it asks to be (_NET_WM_STATE_ABOVE) and does not refuse focus to a
        // new window, so the box opens over the update's dialog, which that studio has just
        // raised, rather than behind it.
        QMessageBox box(QMessageBox::Information, ProductName(), text, QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.show();
        box.raise();
        box.activateWindow();
        box.exec();
        return 1;
    }

    // vantorctl and the studio keep off a hub the other holds.
    SetHubLockFolder(DefaultHubLockFolder());
    if (prepare)
        prepare();

    std::unique_ptr<VANTOR_STUDIO> window;
    try {
        window =
            std::make_unique<VANTOR_STUDIO>(QApplication::arguments(), VANTOR_STUDIO::Panels::AfterFirstPaint);
    } catch (const MissingPicture& missing) {
        ReportMissingPicture(missing);
        return 1;
    }
    SetMissingPictureHandler(EndOnMissingPicture);
    window->show();
    return app.exec();
}
