#pragma once
// The firmware update dialog, shown modally by the firmware gate for a hub with another
// release than 0x0400. It offers the update, runs it (CFirmwareUpdate on a thread of
// its own), follows it on a progress bar and offers "Complete" when it has finished.
//
// The gate sets `updating` and clears `replied` before it shows the dialog, and after
// exec() returns reads `replied`: set means the update completed.
//     Nfirmware_form::Cfirmware_form dialog(this);
//     dialog.exec();
//
// States: Offer (alert picture, "Update now"), Updating (progress bar, grey "Complete"),
// Complete (orange "Complete"). Its own controls close it only once the update has
// completed; a file that cannot be sent keeps it in Offer with a message naming the file.
#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <array>
#include <atomic>
#include <filesystem>

#include "device/vantor.h"
#include "firmware/firmware_update.h"

class MyLabel;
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
    explicit Cfirmware_form(QWidget* parent = nullptr);
    Cfirmware_form(CVantor& link, std::filesystem::path files, QWidget* parent = nullptr);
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void Build();
    void StartTransfer();
    void StopTransfer();
    void ShowRefusal(const FirmwareFileError& error);

    CVantor& link_;
    CFirmwareUpdate transfer_;
    QThread* transfer_thread_ = nullptr;

public:
    // The transfer's own, read here: the update has not completed; block count n.
    std::atomic<bool>& running = transfer_.running;
    std::atomic<std::int32_t>& packetnum = transfer_.packetnum;
};

// The message shown when a firmware file cannot be sent: Chinese, then English.
QString RefusalText(const FirmwareFileError& error, bool chinese);

}  // namespace Nfirmware_form
