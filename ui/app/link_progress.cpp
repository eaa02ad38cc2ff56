// The main window's side of the link worker: its progress handler and firmware gate.
#include "ui/app/vantor_studio.h"

#include "core/device/discovery.h"
#include "core/device/vantor.h"
#include "ui/controls/my_label.h"

void VANTOR_STUDIO::LinkProgressChanged()
{
    vantor_worker.ReportTaken();

    emit HubShown(vantor.opened);
    if (vantor.opened) {
        panel_home.HideIntroduction();
        if (const auto view = vantor_worker.TakeNewView())
            emit InputShown(*view);
    } else {
        panel_home.ShowRefused(vantor_worker.HubRefused());
        panel_home.ShowBusy(vantor_worker.HubBusyWith());
        panel_home.ShowIntroduction();
    }

    if (const auto release = vantor_worker.TakeConnection()) {
        panel_home.ShowRelease(*release);
        if (*release != kVantorRelease && !vantor.updating) {
            if (!vantor_worker.RunFirmwareGate([this](CHubSetUp& set_up) { firmware_dialog(this, set_up); })) {
                close();
                return;
            }
            // The hub restarted with its new firmware and was found again without a new
            // connection, which is what sets the label otherwise.
            panel_home.ShowRelease(vantor.rev);
            // The updated hub starts from its defaults: no step played back fits it.
            history.Clear();
            OfferRestore();
        }
    }

    if (vantor_worker.TakeDataReady()) {
        history.AfterFullRead();
        emit ScreensRefreshed();
    }
}
