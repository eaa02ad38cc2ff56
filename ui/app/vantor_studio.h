#pragma once
// The studio's one main window: borderless, a fixed 1200 x 900 client area, centred,
// see-through wherever it shows the key colour (transparent.h). The base label carries
// the home picture and is the parent of every panel.
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <filesystem>
#include <functional>

#include "core/app/link_worker.h"
#include "core/device/live_view.h"
#include "core/device/vantor.h"
#include "core/edit/edit_history.h"
#include "core/edit/edits.h"
#include "ui/app/gesture_steps.h"
#include "ui/app/history_buttons.h"
#include "ui/app/home_panel.h"
#include "ui/rpm/rpm_panel.h"
#include "ui/screens/encoder_panel.h"
#include "ui/screens/keil_panel.h"
#include "ui/screens/lock_panel.h"
#include "ui/screens/palette_handlers.h"
#include "ui/screens/selection.h"
#include "ui/screens/setting_panel.h"
#include "ui/setup/setup_backup.h"

class MyLabel;
class QMouseEvent;

class VANTOR_STUDIO : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 900;

    // When the panels a start does not show are built (the side panels, the RPM editor,
    // the lock panel, the settings panel) and the link worker starts: with the window
    // (tests and benchmarks, which use them at once), or right after the window's first
    // paint, which then costs no more than the home panel does. Either way they are built
    // before the first user event is handled.
    enum class Panels { AtOnce, AfterFirstPaint };

    // Builds the window; throws MissingPicture (ui/controls/picture.h) when a picture file
    // is missing (a picture of a panel built after the first paint ends the studio through
    // the missing-picture handler instead). The arguments are accepted and not used.
    explicit VANTOR_STUDIO(const QStringList& args = {}, Panels panels = Panels::AtOnce);

    ~VANTOR_STUDIO() override;

    // 1200 x 700 at (0, 0); the band below it shows the key colour and so is see-through.
    MyLabel* Base() const { return base_; }

    Chome_panel panel_home;
    // What the editing screens act on; each screen holds it by reference.
    Selection selection;
    // Every change the screens make goes through it.
    CEdits edits{flash, vantor};
    // What Ctrl+Z and Ctrl+Shift+Z play, each pointer gesture one step.
    CEditHistory history{edits};
    CGestureSteps gestures{history};
    Nkeil_panel::Ckeil_panel keil_panel{flash, vantor, selection};
    Nencoder_panel::Cencoder_panel encoder_panel{flash, vantor, selection};
    Nrpm_panel::Crpm_panel rpm_panel{flash, edits, selection};
    // A full read of the hub has completed and the screens have not been refreshed from
    // it yet; shared with the link worker.
    std::atomic<bool> data_ready{false};
    CLinkWorker vantor_worker;
    // Shows the firmware update dialog modally over `window` and returns once it closed;
    // an update that completed leaves `vantor.replied` set and `vantor.updating` clear,
    // and the dialog sets the hub up after it through `set_up`.
    std::function<void(QWidget* window, CHubSetUp& set_up)> firmware_dialog;
    Clock_panel lock_panel;
    setting_panel::Csetting_panel setting_panel;
    // The wheel and palette handlers of the side panel's colour panel.
    Cpalette_handlers palette_handlers;
    // The hub's last known setup in the user's data folder.
    CSetupBackup setup_backup;
    // Where the hubs' setup histories live; tests give a folder of their own.
    std::filesystem::path history_folder;
    // Asks whether to restore the setup kept on `date` and calls `restore` on yes: a
    // question box over the window that leaves the window running meanwhile.
    CSetupBackup::Ask ask_restore;

    // The link worker's progress report, on the UI thread: overlay and live view, the
    // version label and the firmware gate for a new connection, and the refresh after
    // a full read.
    void LinkProgressChanged();

    // Plays the last step backwards or the next one forwards, sends it as its screens
    // do and shows the result on every screen. Not while a setup is being loaded.
    void UndoStep();
    void RedoStep();
    const CHistoryButtons& HistoryButtons() const { return *history_buttons_; }

    // Shows the power-up lock panel in front of the other panels.
    void ShowLock(QWidget* sender, QMouseEvent* event);
    // Escape: closes the panel in front, the lock panel, the RPM editor or a side panel,
    // as its back arrow does.
    void CloseFront();

    // After a completed firmware update and its Haltech reset: offers the setup kept for
    // this hub and loads it on the lock panel, where the progress shows.
    void OfferRestore();

signals:
    // The live input taken with this progress report, for the settings panel; raised
    // only when it differs from what was shown last.
    void InputShown(const LiveView& view);
    // On every progress report: whether the hub is connected.
    void HubShown(bool connected);
    // The image holds a new full read of the hub; screens refresh from it.
    void ScreensRefreshed();

protected:
    bool event(QEvent* event) override;
    // Asks first while edits wait for the hub or the RPM editor holds unsent ones:
    // send and close, close without sending, or stay.
    void closeEvent(QCloseEvent* event) override;

private:
    // Sends what closing would lose, the RPM editor's edits as its Save sends them; false,
    // with a box that says what failed and why, when the hub did not take all of it.
    bool SendBeforeClosing();
    // A new connection's read, or the one after a firmware update, has filled the image:
    // the waiting edits go to the hub or are dropped, then the screens show it.
    void AfterHubRead();
    // Names the waiting edits that were dropped (with the RPM editor's unsent ones when
    // `rpm_dropped`), and why, in a box over the window.
    void TellDropped(const std::vector<PendingEdit>& dropped, bool rpm_dropped, const QString& why);
    // Keeps the setup a Load is about to replace in the hub's history, and says so on the
    // screen when it cannot.
    void KeepBeforeLoad(const SVantor_Flash& replaced);
    // The same hub is back after a Load was cut short: says how far it got and offers
    // to finish it or to go back to the setup before it, each a Load of its own.
    void OfferCutShort(const CutShortLoad& cut);
    // With no hub connected, the library's open document on every screen, its name in the
    // title; a hub that connects is read and shown again as before.
    void ShowDocument();
    // The connecting overlay while no hub is open or its read runs, else the live view.
    void ShowConnection();
    void BuildPanels();
    void BindHistory();
    // `replay` says whether the step was undone or redone, for a Load's words.
    void ShowStep(const EditStep& step, Csetup_section::Replay replay);

    MyLabel* base_ = nullptr;
    CHistoryButtons* history_buttons_ = nullptr;
    bool panels_built_ = false;
    // Ticks while a new connection's read runs, so its line counts the seconds it waits.
    QTimer read_clock_;
};
