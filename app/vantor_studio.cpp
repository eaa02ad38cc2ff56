#include "app/vantor_studio.h"

#include "window/centre_on_screen.h"
#include "app/transfer_lock.h"
#include "window/transparent.h"
#include "controls/my_label.h"
#include "controls/picture.h"
#include "device/vantor.h"
#include "firmware/firmware_form.h"
#include "image/flash.h"


VANTOR_STUDIO::VANTOR_STUDIO(const QStringList&)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      vantor_worker(vantor, flash, data_ready),
      firmware_dialog([](QWidget* window, CHubSetUp& set_up) {
          // Held until the dialog has closed: a newer studio must not end this one while
          // the hub is half-written, nor between a failed attempt and its retry.
          const FirmwareTransferLock lock;
          Nfirmware_form::Cfirmware_form dialog(set_up, window);
          dialog.exec();
      }),
      setting_panel(flash, vantor, selection, panel_home)
{
    setObjectName(QStringLiteral("VANTOR_STUDIO"));
    setWindowTitle(QStringLiteral("VANTOR_STUDIO"));
    setWindowIcon(LoadIcon(QStringLiteral("VANTOR.ico")));
    setFixedSize(kWidth, kHeight);
    CentreOnScreen(this);
    Transparent(this);

    base_ = new MyLabel(this);
    base_->setGeometry(0, 0, kWidth, 700);
    base_->SetImage(QStringLiteral("home.png"));

    BuildPanels();

    // The body runs on the worker's thread; the handler is queued to this window's.
    vantor_worker.Start([this] { QMetaObject::invokeMethod(this, [this] { LinkProgressChanged(); }, Qt::QueuedConnection); });
}

// The worker must not post to a window that is going away, nor outlive `vantor`.
VANTOR_STUDIO::~VANTOR_STUDIO() { vantor_worker.Stop(); }

// The panels are created on the base and built at once, the home panel first: the
// others place controls on its hub picture and reach its version label. Each screen
// gets the image `flash`, the link `vantor` and the window's `selection` by reference.
void VANTOR_STUDIO::BuildPanels()
{
    panel_home.parent = base_;
    panel_home.Set();
    setting_panel.parent = base_;
    setting_panel.Set();
    connect(this, &VANTOR_STUDIO::ScreensRefreshed, &setting_panel, &setting_panel::Csetting_panel::UpdateSettings);
    connect(this, &VANTOR_STUDIO::InputShown, &setting_panel, &setting_panel::Csetting_panel::UpdateData);
}
