#pragma once
// The firmware update dialog, shown modally by the firmware gate for a hub with another
// release than 0x0400. It offers the update, runs it (CFirmwareUpdate on a thread of
// its own), follows it on a progress bar, says so when it fails and offers to try again,
// and once it has completed sets the hub up (CHubSetUp) before it closes.
//
// The gate sets `updating` and clears `replied` before it shows the dialog, and after
// exec() returns reads `replied`: set means the update completed.
//     Nfirmware_form::Cfirmware_form dialog(set_up, this);
//     dialog.exec();
//
// States: Offer (alert picture, "Update now"), Updating (progress bar, grey "Complete"),
// Failed (what failed and where, orange "Retry", or grey while the hub is away),
// Complete (orange "Complete"), Setting up (the hub is set up after its restart), Set-up
// failed (the hub stayed silent; orange "Retry"). A file that cannot be sent keeps it
// in Offer with a message naming the file. Its own close button works in Offer and Failed
// (after a confirmation; the studio then ends), Complete and Set-up failed.
#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <array>
#include <atomic>
#include <filesystem>

#include "core/device/vantor.h"
#include "core/firmware/firmware_update.h"
#include "core/firmware/hub_set_up.h"

class MyLabel;
class QCloseEvent;
class QEvent;
class QMouseEvent;
class QThread;

namespace Nfirmware_form {

class Cfirmware_form : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 330;
    static constexpr int kHeight = 210;

    // Updates `vantor` from the files/ folder beside the executable.
    explicit Cfirmware_form(CHubSetUp& set_up, QWidget* parent = nullptr);
    Cfirmware_form(CVantor& link, std::filesystem::path files, CHubSetUp& set_up, QWidget* parent = nullptr);
    // Stops a transfer still running (the dialog was closed by the window system).
    ~Cfirmware_form() override;

    void OnUpdate(QWidget* sender, QMouseEvent* event);
    // One tick of the progress worker.
    void FirmwareDoWork();
    void FirmwareProgressChanged();
    void OnMouseDown(QWidget* sender, QMouseEvent* event);
    void OnMouseMove(QWidget* sender, QMouseEvent* event);
    void OnMouseUp(QWidget* sender, QMouseEvent* event);
    void OnCloseEnter(QWidget* sender, QEvent* event);
    void OnCloseLeave(QWidget* sender, QEvent* event);
    void OnClosePressed(QWidget* sender, QMouseEvent* event);
    void OnClose(QWidget* sender, QMouseEvent* event);

    // 0 background, 1 title, 2 close button, 3 alert picture, 4 message, 5 action
    // button, 6 its text, 7 progress bar, 8 progress fill.
    std::array<MyLabel*, 9> l{};

    bool mouse_down = false;
    QPoint mouse_location_to_controller;
    QTimer firmware_worker;

    enum class Shown { offer, updating, failed, complete, setting_up, set_up_failed };
    Shown State() const { return shown_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void Build();
    void StartTransfer();
    void StopTransfer();
    void ShowRefusal(const FirmwareFileError& error);
    void ShowUpdating();
    void ShowFailed(bool hub_there);
    void ShowComplete();
    void StartSetUp();
    void ShowSetUpFailed();
    // The message line, its last line at the height of the one-line "Updating".
    void ShowMessage(const QString& chinese, const QString& english);
    // The action text, centred in the action button.
    void ShowAction(const QString& chinese, const QString& english, const QColor& button, const QColor& text);
    // Asks, saying `why`, before the offer or a failed update is left: the studio then ends.
    bool ConfirmLeaving(const QString& why);

    CVantor& link_;
    CFirmwareUpdate transfer_;
    CHubSetUp& set_up_;
    QThread* transfer_thread_ = nullptr;
    Shown shown_ = Shown::offer;
    // Where "Update now" stood: "Complete" keeps that place.
    QPoint action_at_;
    bool hub_there_ = false;

public:
    // The transfer's own, read here: the update has not completed; block count n.
    std::atomic<bool>& running = transfer_.running;
    std::atomic<std::int32_t>& packetnum = transfer_.packetnum;
};

}  // namespace Nfirmware_form
