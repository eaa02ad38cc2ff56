#include "ui/firmware/firmware_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <cmath>

#include "core/firmware/firmware_messages.h"
#include "ui/controls/fonts.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/window/centre_on_screen.h"
#include "ui/window/transparent.h"

namespace Nfirmware_form {

namespace {
const QColor kOffered(255, 184, 0);
const QColor kBusy(82, 82, 82);
const QColor kBar(53, 53, 53);
constexpr int kFillHeight = 10;
constexpr int kProgressTickMs = 10;
constexpr int kUpdatingTop = 100;

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

std::filesystem::path FilesBesideExecutable()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "files";
}
}  // namespace

Cfirmware_form::Cfirmware_form(CHubSetUp& set_up, QWidget* parent)
    : Cfirmware_form(vantor, FilesBesideExecutable(), set_up, parent)
{}

Cfirmware_form::Cfirmware_form(CVantor& link, std::filesystem::path files, CHubSetUp& set_up, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      link_(link),
      transfer_(link, std::move(files)),
      set_up_(set_up)
{
    // The main window waits; other windows of the program (the demo's hub control) do not.
    setWindowModality(Qt::WindowModal);
    setFixedSize(kWidth, kHeight);
    CentreOnScreen(this);
    Transparent(this);
    Build();
}

Cfirmware_form::~Cfirmware_form()
{
    StopTransfer();
}

void Cfirmware_form::Build()
{
    for (auto& label : l)
        label = new MyLabel;
    l[0]->setParent(this);
    for (int i : {1, 2, 3, 4, 5, 7})
        l[i]->setParent(l[0]);
    l[6]->setParent(l[5]);
    l[8]->setParent(l[7]);

    l[0]->setGeometry(0, 0, kWidth, kHeight);
    l[0]->SetImage(QStringLiteral("message_box.png"));
    connect(l[0], &MyLabel::MouseDown, this, &Cfirmware_form::OnMouseDown);
    connect(l[0], &MyLabel::MouseMove, this, &Cfirmware_form::OnMouseMove);
    connect(l[0], &MyLabel::MouseUp, this, &Cfirmware_form::OnMouseUp);

    l[1]->SetAutoSize(true);
    l[1]->setFont(StudioFont(StudioFace::Normal, 9));
    SetTexts(l[1], QStringLiteral("方向盘固件更新"), QStringLiteral("Button hub firmware Update required"));
    l[1]->move(15, 10);

    l[2]->setGeometry(275, 10, 45, 28);
    l[2]->SetImage(QStringLiteral("close_normal.png"));
    connect(l[2], &MyLabel::MouseEnter, this, &Cfirmware_form::OnCloseEnter);
    connect(l[2], &MyLabel::MouseLeave, this, &Cfirmware_form::OnCloseLeave);
    connect(l[2], &MyLabel::MouseDown, this, &Cfirmware_form::OnClosePressed);
    connect(l[2], &MyLabel::MouseUp, this, &Cfirmware_form::OnClose);

    l[3]->setGeometry(0, 25, 98, 85);
    CentreHorizontally(l[3]);
    l[3]->SetImage(QStringLiteral("alert.png"));

    l[4]->SetAutoSize(true);
    l[4]->setFont(StudioFont(StudioFace::Medium, 9));
    SetTexts(l[4], QStringLiteral("需要更新方向盘固件"),
             QStringLiteral("We need to update your button hub firmware"));
    l[4]->move(0, 125);
    CentreHorizontally(l[4]);

    l[5]->setGeometry(15, 165, 300, 32);
    l[5]->SetBackColor(kOffered);
    l[6]->SetAutoSize(true);
    l[6]->setFont(StudioFont(StudioFace::Medium, 9));
    l[6]->SetForeColor(Qt::black);
    SetTexts(l[6], QStringLiteral("更新"), QStringLiteral("Update now"));
    l[6]->move(l[5]->width() / 2 - l[6]->width() / 2, l[5]->height() / 2 - l[6]->height() / 2);
    connect(l[5], &MyLabel::MouseDown, this, &Cfirmware_form::OnUpdate);
    connect(l[6], &MyLabel::MouseDown, this, &Cfirmware_form::OnUpdate);

    l[7]->setGeometry(15, 125, 305, 10);
    l[7]->SetBackColor(kBar);
    l[7]->hide();
    l[8]->setGeometry(0, 0, 1, kFillHeight);
    l[8]->SetBackColor(kOffered);

    firmware_worker.setInterval(kProgressTickMs);
    connect(&firmware_worker, &QTimer::timeout, this, &Cfirmware_form::FirmwareDoWork);
}

void Cfirmware_form::OnUpdate(QWidget*, QMouseEvent*)
{
    switch (shown_) {
    case Shown::offer:
        // Both files are checked before the hub hears anything; the dialog then stays
        // on its offer, so the user can put the files right and press again.
        if (const auto error = transfer_.Prepare()) {
            ShowRefusal(*error);
            return;
        }
        l[3]->hide();
        l[7]->show();
        action_at_ = l[6]->pos();
        ShowUpdating();
        StartTransfer();
        firmware_worker.start();
        return;
    case Shown::failed:
        // The whole procedure again, from its first step, once the hub is there.
        if (!hub_there_)
            return;
        transfer_.Retry();
        ShowUpdating();
        return;
    case Shown::complete:
    case Shown::set_up_failed:
        StartSetUp();
        return;
    case Shown::updating:
    case Shown::setting_up:
        return;
    }
}

void Cfirmware_form::ShowMessage(const QString& chinese, const QString& english)
{
    SetTexts(l[4], chinese, english);
    // A message of several lines grows upwards, into the place of the hidden alert
    // picture, and keeps clear of the progress bar.
    const int line = static_cast<int>(std::ceil(QFontMetricsF(l[4]->font()).height()));
    l[4]->move(l[4]->x(), kUpdatingTop - std::max(0, l[4]->height() - line));
    CentreHorizontally(l[4]);
}

void Cfirmware_form::ShowAction(const QString& chinese, const QString& english, const QColor& button,
                                const QColor& text)
{
    SetTexts(l[6], chinese, english);
    l[6]->SetForeColor(text);
    l[6]->move(l[5]->width() / 2 - l[6]->width() / 2, l[5]->height() / 2 - l[6]->height() / 2);
    l[5]->SetBackColor(button);
}

void Cfirmware_form::ShowUpdating()
{
    shown_ = Shown::updating;
    ShowMessage(QStringLiteral("正在更新"), QStringLiteral("Updating"));
    SetTexts(l[6], QStringLiteral("完成"), QStringLiteral("Complete"));
    l[6]->SetForeColor(Qt::white);
    l[6]->move(action_at_);
    l[5]->SetBackColor(kBusy);
}

void Cfirmware_form::ShowFailed(bool hub_there)
{
    shown_ = Shown::failed;
    hub_there_ = hub_there;
    const FirmwareFailure failure = transfer_.Failure();
    if (hub_there) {
        ShowMessage(Text(FailureText(failure, true)), Text(FailureText(failure, false)));
        ShowAction(QStringLiteral("重试"), QStringLiteral("Retry"), kOffered, Qt::black);
    } else {
        ShowMessage(Text(FailureText(failure, true)) + QStringLiteral("\n请重新插入方向盘"),
                    Text(FailureText(failure, false)) + QStringLiteral("\nPlug the hub in again"));
        ShowAction(QStringLiteral("重试"), QStringLiteral("Retry"), kBusy, Qt::white);
    }
}

void Cfirmware_form::ShowComplete()
{
    shown_ = Shown::complete;
    l[5]->SetBackColor(kOffered);
    l[6]->SetForeColor(Qt::black);
}

// The hub restarts with its new firmware and is set up again while the dialog stays
// open, so the window keeps answering however long the hub takes.
void Cfirmware_form::StartSetUp()
{
    shown_ = Shown::setting_up;
    ShowMessage(QStringLiteral("正在设置方向盘..."), QStringLiteral("Setting up the hub..."));
    ShowAction(QStringLiteral("完成"), QStringLiteral("Complete"), kBusy, Qt::white);
    l[6]->move(action_at_);
    set_up_.Start();
    firmware_worker.start();
}

void Cfirmware_form::ShowSetUpFailed()
{
    shown_ = Shown::set_up_failed;
    ShowMessage(
        QStringLiteral("更新后的方向盘\n%1 秒内没有应答").arg(CHubSetUp::kSilenceMs / 1000),
        QStringLiteral("The updated hub did not answer\nfor %1 seconds.").arg(CHubSetUp::kSilenceMs / 1000));
    ShowAction(QStringLiteral("重试"), QStringLiteral("Retry"), kOffered, Qt::black);
}

void Cfirmware_form::ShowRefusal(const FirmwareFileError& error)
{
    SetTexts(l[4], Text(RefusalText(error, true)), Text(RefusalText(error, false)));
    CentreHorizontally(l[4]);
}

void Cfirmware_form::StartTransfer()
{
    transfer_thread_ = QThread::create([this] { transfer_.RunUntilDone(); });
    // On Linux an ordinary user gets no higher priority than the default; the transfer
    // mostly waits for the hub anyway.
    transfer_thread_->start(QThread::HighestPriority);
}

void Cfirmware_form::StopTransfer()
{
    firmware_worker.stop();
    set_up_.Stop();
    if (!transfer_thread_)
        return;
    transfer_.Stop();
    transfer_thread_->wait();
    delete transfer_thread_;
    transfer_thread_ = nullptr;
}

// The progress worker ticks every 10 ms on this thread. Where the studio began, the
// system timer had to be set to 1 ms for its 1-ms and 10-ms pauses to hold; on Linux
// sleeps and timers are already that fine-grained.
void Cfirmware_form::FirmwareDoWork()
{
    FirmwareProgressChanged();
    if (shown_ == Shown::complete || shown_ == Shown::set_up_failed)
        firmware_worker.stop();
}

void Cfirmware_form::FirmwareProgressChanged()
{
    l[8]->resize(static_cast<int>(ProgressFillWidth(transfer_.progress, packetnum)), kFillHeight);
    l[7]->update();
    switch (shown_) {
    case Shown::updating:
        if (!running) {
            ShowComplete();
            break;
        }
        if (transfer_.RetryPending())
            break;
        if (const FirmwarePhase phase = transfer_.phase; phase != FirmwarePhase::transferring)
            ShowFailed(phase == FirmwarePhase::failed);
        break;
    case Shown::failed:
        // The hub comes and goes while the dialog waits for it.
        if (const bool there = transfer_.phase == FirmwarePhase::failed; there != hub_there_)
            ShowFailed(there);
        break;
    case Shown::setting_up:
        switch (set_up_.Poll()) {
        case CHubSetUp::State::done:
            accept();
            break;
        case CHubSetUp::State::silent:
            ShowSetUpFailed();
            break;
        case CHubSetUp::State::idle:
        case CHubSetUp::State::running:
            break;
        }
        break;
    case Shown::offer:
    case Shown::complete:
    case Shown::set_up_failed:
        break;
    }
}

void Cfirmware_form::OnMouseDown(QWidget*, QMouseEvent* event)
{
    mouse_location_to_controller = event->position().toPoint();
    mouse_down = true;
}

void Cfirmware_form::OnMouseMove(QWidget*, QMouseEvent* event)
{
    if (mouse_down)
        move(event->globalPosition().toPoint() - mouse_location_to_controller - QPoint(1, 1));
}

void Cfirmware_form::OnMouseUp(QWidget*, QMouseEvent*)
{
    mouse_down = false;
}

void Cfirmware_form::OnCloseEnter(QWidget*, QEvent*)
{
    l[2]->SetImage(QStringLiteral("close_enter.png"));
}

void Cfirmware_form::OnCloseLeave(QWidget*, QEvent*)
{
    l[2]->SetImage(QStringLiteral("close_normal.png"));
}

void Cfirmware_form::OnClosePressed(QWidget*, QMouseEvent*)
{
    l[2]->SetImage(QStringLiteral("close_pressed.png"));
}

void Cfirmware_form::OnClose(QWidget*, QMouseEvent*)
{
    switch (shown_) {
    case Shown::updating:
    case Shown::setting_up:
        return;
    case Shown::offer:
    case Shown::complete:
    case Shown::failed:
    case Shown::set_up_failed:
        l[2]->SetImage(QStringLiteral("close_normal.png"));
        close();
        return;
    }
}

bool Cfirmware_form::ConfirmLeaving(const QString& why)
{
    QMessageBox box(QMessageBox::Warning,
                    windowTitle().isEmpty() ? QStringLiteral("VANTOR_STUDIO") : windowTitle(), why,
                    QMessageBox::NoButton, this);
    QPushButton* leave = box.addButton(QStringLiteral("Close the studio"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Stay"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == leave;
}

// However the dialog is closed: a completed update sets the hub up first, and the offer
// or a failed update is left only after a confirmation (the gate then ends the program,
// since the studio works with no other release).
void Cfirmware_form::closeEvent(QCloseEvent* event)
{
    if (shown_ == Shown::complete) {
        event->ignore();
        StartSetUp();
        return;
    }
    if (shown_ == Shown::offer &&
        !ConfirmLeaving(QStringLiteral("The studio works with this hub only once its firmware is updated.\n"
                                       "Closing ends the studio; start it again with the hub plugged in "
                                       "to update it."))) {
        event->ignore();
        return;
    }
    if (shown_ == Shown::failed &&
        !ConfirmLeaving(QStringLiteral("The hub may not work until its firmware is updated.\n"
                                       "Closing ends the studio; start it again with the hub plugged in "
                                       "to finish the update."))) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape would close a dialog; this one closes only by its own controls once the update
// has completed, or by the window system.
void Cfirmware_form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// However the dialog closes, the transfer has ended before the gate looks at the flags.
void Cfirmware_form::done(int result)
{
    StopTransfer();
    QDialog::done(result);
}

}  // namespace Nfirmware_form
