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
#include <memory>

#include "core/app/link_worker.h"
#include "core/device/live_view.h"
#include "core/device/vantor.h"
#include "core/edit/edit_history.h"
#include "core/edit/edits.h"
#include "core/setup/setup_document.h"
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

class CDocumentBar;
class CStudioKeys;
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
    // The keyboard's side of the panels; null until they are built.
    const CStudioKeys* Keys() const { return keys_; }

    // Shows the power-up lock panel in front of the other panels.
    void ShowLock(QWidget* sender, QMouseEvent* event);
    // Escape: closes the panel in front, the open keypad mode list, the lock panel, the
    // RPM editor or a side panel, as its back arrow does.
    void CloseFront();

    // After a completed firmware update and its Haltech reset: offers the setup kept for
    // this hub and loads it on the lock panel, where the progress shows.
    void OfferRestore();

    // --- a setup document -------------------------------------------------------------
    // The screens edit the document in the image `flash` in the hub's place: the hub's
    // image, its answers and its steps wait aside, edits send nothing, and the hub's reads
    // wait until the screens show the hub again.
    //
    // Asks which setup file to open, in the studio's look; empty when cancelled. Tests
    // give their own.
    std::function<QString()> ask_open_path;
    // What to do with a document's unsaved edits before it goes.
    enum class UnsavedAnswer { save, discard, stay };
    // Asks that, in a box over the window; tests give their own.
    std::function<UnsavedAnswer(const QString& name)> ask_unsaved;
    // Makes `document` the one open, named `name`, and shows it on every screen; with
    // unsaved edits in the one open already, asks first. False when the user stays with
    // that one, or the screens cannot leave the hub now (a box says why).
    bool OpenDocument(std::unique_ptr<CSetupDocument> document, const QString& name);
    // The document open; null when none is.
    const CSetupDocument* Document() const { return document_.get(); }
    bool EditingDocument() const { return editing_document_; }
    // The screens show the open document; false, with a box that says why, while a read
    // or a Load of the hub writes the image.
    bool EditDocument();
    // The screens show the hub again, read now when it connected meanwhile.
    void EditHub();
    // Writes the open document back where it came from; false, with a box that says why,
    // when it could not, and the document stays unsaved.
    bool SaveDocument();
    // Closes the open document, asking first about unsaved edits; false when the user
    // stays.
    bool CloseDocument();
    // Asks for a setup file and opens it as the document; a file that cannot be used is
    // refused with why, in a box.
    void OpenFileDocument();
    const CDocumentBar& DocumentBar() const { return *document_bar_; }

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
    // Tab and Shift+Tab stay in the panel in front (studio_keys.h).
    bool focusNextPrevChild(bool next) override;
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
    // The title and the document bar for what the screens show.
    void ShowTarget();
    // Every screen from the image, as after a switch between the document and the hub.
    void RefreshScreens();
    // Asks about the open document's unsaved edits and saves them when told; false when
    // the document must stay (the user stays, or the Save failed).
    bool DocumentMayGo();
    // A box over the window that says `text`.
    void Tell(const QString& text);
    // The connecting overlay while no hub is open or its read runs, else the live view.
    void ShowConnection();
    void BuildPanels();
    void BindHistory();
    // `replay` says whether the step was undone or redone, for a Load's words.
    void ShowStep(const EditStep& step, Csetup_section::Replay replay);

    MyLabel* base_ = nullptr;
    CHistoryButtons* history_buttons_ = nullptr;
    CStudioKeys* keys_ = nullptr;
    bool panels_built_ = false;
    // Ticks while a new connection's read runs, so its line counts the seconds it waits.
    QTimer read_clock_;
    CDocumentBar* document_bar_ = nullptr;
    std::unique_ptr<CSetupDocument> document_;
    QString document_name_;
    bool editing_document_ = false;
    // The side the screens do not show: the hub's image and answers while the document
    // is shown, and the steps of whichever side is aside.
    SVantor_Flash aside_image_{};
    ConfigurationAnswers aside_answers_{};
    EditSteps aside_steps_;
    // A read of the hub ended just before the screens went to the document: it is handled
    // when they show the hub again.
    bool hub_read_unhandled_ = false;
    // A hub was open since the studio started: the connecting screen that comes back says
    // it was unplugged rather than that none is found.
    bool hub_was_open_ = false;
};
