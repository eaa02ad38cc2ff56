#pragma once
// The firmware update dialog, shown modally by the firmware gate for a hub with another
// release than 0x0400: the widgets of CUpdateFlow, which holds the course of the update
// (its states, what each button does in each, the flags the gate reads). The dialog
// passes on presses, ticks and close requests and draws what the flow says: the offer
// (the files to be sent with their sizes and sums, "Update now"), the progress bar under the stage while updating,
// what failed and where with what to do (Retry once the hub is there), "Update complete" with Continue, the set-up
// of the restarted hub, and its silence with Retry. No button shows while there is nothing to press.
//     Nfirmware_form::Cfirmware_form dialog(set_up, this);
//     dialog.exec();
#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <filesystem>

#include "core/device/vantor.h"
#include "core/firmware/hub_set_up.h"
#include "core/firmware/update_flow.h"
#include "ui/window/window_drag.h"

class CWindowButton;
class MyLabel;
class QCloseEvent;
class QMouseEvent;

namespace Nfirmware_form {

class Cfirmware_form : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 330;
    static constexpr int kHeight = 210;

    // Updates `vantor` from the files/ folder beside the executable.
    explicit Cfirmware_form(CHubSetUp& set_up, QWidget* parent = nullptr);
    Cfirmware_form(CVantor& link, const std::filesystem::path& files, CHubSetUp& set_up,
                   QWidget* parent = nullptr);

    void OnUpdate(QWidget* sender, QMouseEvent* event);
    // One tick of the progress worker.
    void FirmwareDoWork();

    // 0 background, 1 title, 2 close button, 3 alert picture, 4 message, 5 action
    // button, 6 its text, 7 progress bar, 8 progress fill.
    std::array<MyLabel*, 9> l{};

    // The window moves by its background.
    CWindowDrag drag{QPoint(1, 1)};
    QTimer firmware_worker;

    using Shown = CUpdateFlow::State;
    Shown State() const { return flow_.Shown(); }
    const CUpdateFlow& Flow() const { return flow_; }
    // The files the offer lists, or the two sums of a file that does not match its
    // .sha256; hidden once the update runs, or when another refusal shows.
    const MyLabel* FilesShown() const { return files_; }
    // The running stage's percentage, beneath the progress bar while updating.
    const MyLabel* PercentShown() const { return percent_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void Build();
    void OnClose();
    // Starts the ticks, unless they run already, while the flow needs them.
    void FollowFlow();
    void StartSetUp();
    void StopTransfer();
    // What the flow's state calls for, drawn over what the state before it left.
    void Draw();
    // The offer: the files to be sent, each with its size and SHA-256, in place of the
    // alert picture, or why one of them cannot be sent.
    void ShowOffer();
    void ShowRefusal(const FirmwareFileError& error);
    // The message of the offer or of a refusal, its last line just above the action button.
    void ShowOfferMessage(const QString& text);
    void ShowUpdating();
    void ShowPercent();
    void ShowFailed();
    void ShowComplete();
    void ShowSettingUp();
    void ShowWaitingForHub();
    void ShowSetUpFailed();
    // The message line, its last line at the height of the one-line "Updating".
    void ShowMessage(const QString& text);
    // The action text, centred in the action button.
    void ShowAction(const QString& action, const QColor& button, const QColor& text);
    // Asks, saying `why`, before the offer or a failed update is left: the studio then ends.
    bool ConfirmLeaving(const QString& why);

    CUpdateFlow flow_;
    CWindowButton* close_ = nullptr;
    MyLabel* files_ = nullptr;
    MyLabel* percent_ = nullptr;
    // The offer lists the files as they are now: a press may send them.
    bool listed_ = false;
    // The hub's release when the dialog opened: what the offer updates from.
    std::int32_t release_ = 0;
};

}  // namespace Nfirmware_form
