#include "ui/firmware/firmware_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <cmath>

#include "core/app/link_worker.h"
#include "core/device/discovery.h"
#include "ui/access/access_events.h"
#include "ui/controls/fonts.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/product_name.h"
#include "ui/firmware/firmware_form_access.h"
#include "ui/firmware/firmware_words.h"
#include "ui/window/centre_window.h"
#include "ui/window/dark_look.h"
#include "ui/window/transparent.h"
#include "ui/window/window_button.h"

namespace Nfirmware_form {

namespace {
const QColor kOffered(255, 184, 0);
const QColor kBar(53, 53, 53);
constexpr int kFillHeight = 10;
constexpr int kProgressTickMs = 10;
constexpr int kUpdatingTop = 100;
// Small enough for a SHA-256's 64 digits on one line of the 330-pixel dialog.
constexpr int kFilesPoints = 6;
constexpr int kFilesTop = 34;
// The offer's message ends just above the action button.
constexpr int kOfferMessageBottom = 158;
// Beneath the progress bar, where the hidden action button leaves room.
constexpr int kPercentTop = 142;

// Needs the application object: without one applicationDirPath() is empty and the result would be
// the relative path "files".
std::filesystem::path FilesBesideExecutable()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "files";
}
}  // namespace

Cfirmware_form::Cfirmware_form(CHubSetUp& set_up, QWidget* parent)
    : Cfirmware_form(vantor, FilesBesideExecutable(), set_up, parent)
{}

Cfirmware_form::Cfirmware_form(CVantor& link, const std::filesystem::path& files, CHubSetUp& set_up,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      flow_(link, files, set_up),
      release_(link.rev)
{
    // The main window waits; other windows of the program (the demo's hub control) do not.
    setWindowModality(Qt::WindowModal);
    setFixedSize(kWidth, kHeight);
    CentreWindow(this);
    Transparent(this);
    Build();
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
    drag.Grip(l[0]);

    l[1]->SetAutoSize(true);
    l[1]->setFont(StudioFont(StudioFace::Normal, 9));
    l[1]->setText(QCoreApplication::translate("FirmwareForm", "Button hub firmware update required"));
    l[1]->move(15, 10);

    l[2]->setGeometry(275, 10, 45, 28);
    l[2]->SetImage(QStringLiteral("close_normal.png"));
    close_ = new CWindowButton(l[2], QStringLiteral("close"), this);
    connect(close_, &CWindowButton::Clicked, this, &Cfirmware_form::OnClose);

    l[3]->setGeometry(0, 25, 98, 85);
    CentreHorizontally(l[3]);
    l[3]->SetImage(QStringLiteral("alert.png"));

    l[4]->SetAutoSize(true);
    l[4]->setFont(StudioFont(StudioFace::Medium, 9));

    l[5]->setGeometry(15, 165, 300, 32);
    l[5]->SetBackColor(kOffered);
    l[6]->SetAutoSize(true);
    l[6]->setFont(StudioFont(StudioFace::Medium, 9));
    l[6]->SetForeColor(Qt::black);
    l[6]->setText(QCoreApplication::translate("FirmwareForm", "Update now"));
    l[6]->move(l[5]->width() / 2 - l[6]->width() / 2, l[5]->height() / 2 - l[6]->height() / 2);
    connect(l[5], &MyLabel::MouseDown, this, &Cfirmware_form::OnUpdate);
    connect(l[6], &MyLabel::MouseDown, this, &Cfirmware_form::OnUpdate);
    // The keyboard reaches the offered action first, then the close button.
    l[5]->setFocusPolicy(Qt::TabFocus);
    l[2]->setFocusPolicy(Qt::TabFocus);
    setTabOrder(l[5], l[2]);

    l[7]->setGeometry(15, 125, 305, 10);
    l[7]->SetBackColor(kBar);
    l[7]->hide();
    l[8]->setGeometry(0, 0, 1, kFillHeight);
    l[8]->SetBackColor(kOffered);

    files_ = new MyLabel(l[0]);
    files_->SetAutoSize(true);
    files_->setFont(StudioFont(StudioFace::Normal, kFilesPoints));
    files_->move(0, kFilesTop);
    files_->hide();
    percent_ = new MyLabel(l[0]);
    percent_->SetAutoSize(true);
    percent_->setFont(StudioFont(StudioFace::Normal, 9));
    percent_->hide();
    ShowOffer();

    firmware_worker.setInterval(kProgressTickMs);
    connect(&firmware_worker, &QTimer::timeout, this, &Cfirmware_form::FirmwareDoWork);
    DescribeFirmwareForm(*this);
}

void Cfirmware_form::OnUpdate(QWidget*, QMouseEvent*)
{
    // Files put right after a refusal are shown first: nothing is sent that the user has
    // not seen named, sized and summed.
    if (flow_.Shown() == Shown::offer && !listed_) {
        ShowOffer();
        return;
    }
    const Shown before = flow_.Shown();
    if (const auto refusal = flow_.Act()) {
        ShowRefusal(*refusal);
        return;
    }
    if (flow_.Shown() == before)
        return;
    Draw();
    FollowFlow();
}

// Called by closeEvent() when the set-up has to run before the dialog may go; the timer then
// carries it on.
void Cfirmware_form::StartSetUp()
{
    flow_.StartSetUp();
    Draw();
    FollowFlow();
}

// Starting an active QTimer would begin its interval anew, so only an idle one is started.
void Cfirmware_form::FollowFlow()
{
    if (flow_.Ticking() && !firmware_worker.isActive())
        firmware_worker.start();
}

void Cfirmware_form::Draw()
{
    close_->SetAvailable(flow_.CloseButtonWorks());
    switch (flow_.Shown()) {
    case Shown::updating:
        ShowUpdating();
        return;
    case Shown::failed:
        ShowFailed();
        return;
    case Shown::complete:
        ShowComplete();
        return;
    case Shown::setting_up:
        ShowSettingUp();
        return;
    case Shown::waiting_for_hub:
        ShowWaitingForHub();
        return;
    case Shown::set_up_failed:
        ShowSetUpFailed();
        return;
    case Shown::offer:
        return;
    }
}

void Cfirmware_form::ShowMessage(const QString& text)
{
    // Drawn on every tick: a reader hears each new stage or failure once.
    const bool told = l[4]->text() == text;
    l[4]->setText(text);
    if (!told)
        TellStatus(l[4]);
    // A message of several lines grows upwards, into the place of the hidden alert
    // picture, and keeps clear of the progress bar.
    const int line = static_cast<int>(std::ceil(QFontMetricsF(l[4]->font()).height()));
    l[4]->move(l[4]->x(), kUpdatingTop - std::max(0, l[4]->height() - line));
    CentreHorizontally(l[4]);
}

void Cfirmware_form::ShowAction(const QString& action, const QColor& button, const QColor& text)
{
    l[6]->setText(action);
    l[6]->SetForeColor(text);
    l[6]->move(l[5]->width() / 2 - l[6]->width() / 2, l[5]->height() / 2 - l[6]->height() / 2);
    l[5]->SetBackColor(button);
}

// While the hub is written nothing can be pressed: the action button is away, and the
// message names the stage, so the bar filling twice reads as two steps.
void Cfirmware_form::ShowUpdating()
{
    l[3]->hide();
    files_->hide();
    l[7]->show();
    percent_->show();
    l[5]->hide();
    const QString stage = StageText(flow_.Stage());
    ShowMessage(
        flow_.Restarting()
            ? QCoreApplication::translate("FirmwareForm", "%1\nThe hub restarts; keep it plugged in.").arg(stage)
            : stage);
}

void Cfirmware_form::ShowFailed()
{
    const FirmwareFailure failure = flow_.Failure();
    const bool there = flow_.HubThere();
    ShowMessage(FailureText(failure) + QLatin1Char('\n') + FailureAdvice(failure, there));
    // Retry can do nothing until the hub is back.
    l[5]->setVisible(there);
    ShowAction(QCoreApplication::translate("FirmwareForm", "Retry"), kOffered, Qt::black);
}

void Cfirmware_form::ShowComplete()
{
    l[1]->setText(QCoreApplication::translate("FirmwareForm", "Button hub firmware updated"));
    ShowMessage(QCoreApplication::translate("FirmwareForm", "Update complete"));
    l[5]->show();
    ShowAction(QCoreApplication::translate("FirmwareForm", "Continue"), kOffered, Qt::black);
}

void Cfirmware_form::ShowSettingUp()
{
    ShowMessage(QCoreApplication::translate("FirmwareForm", "Setting up the hub..."));
    l[5]->hide();
}

void Cfirmware_form::ShowWaitingForHub()
{
    ShowMessage(QCoreApplication::translate("FirmwareForm",
                                            "The hub was unplugged.\nPlug it in again to finish setting it up."));
    l[5]->hide();
}

void Cfirmware_form::ShowSetUpFailed()
{
    ShowMessage(QCoreApplication::translate(
                    "FirmwareForm", "The updated hub did not answer\nfor %1 seconds. Replug it, then press Retry.")
                    .arg(CHubSetUp::kSilenceMs / 1000));
    l[5]->show();
    ShowAction(QCoreApplication::translate("FirmwareForm", "Retry"), kOffered, Qt::black);
}

void Cfirmware_form::ShowOffer()
{
    if (const auto refusal = flow_.CheckFiles()) {
        ShowRefusal(*refusal);
        return;
    }
    QStringList facts;
    for (const FirmwareFileFacts& file : flow_.Files())
        facts << FileFactsText(file);
    files_->setText(facts.join(QLatin1Char('\n')));
    CentreHorizontally(files_);
    files_->show();
    l[3]->hide();
    ShowOfferMessage(QCoreApplication::translate("FirmwareForm",
                                                 "Firmware %1 to %2 takes up to a minute:\n"
                                                 "keep the hub plugged in until it is done.\n"
                                                 "Keys and colours return to the defaults;\n"
                                                 "a backup of your setup is kept to restore.")
                         .arg(QString::fromStdString(VersionText(release_)),
                              QString::fromStdString(VersionText(kVantorRelease))));
    listed_ = true;
}

void Cfirmware_form::ShowOfferMessage(const QString& text)
{
    l[4]->setText(text);
    l[4]->move(l[4]->x(), kOfferMessageBottom - l[4]->height() + 1);
    CentreHorizontally(l[4]);
}

void Cfirmware_form::ShowRefusal(const FirmwareFileError& error)
{
    // Both sums, where they differ, in the small lines the files are listed in.
    listed_ = false;
    const QString sums = SumsText(error);
    files_->setVisible(!sums.isEmpty());
    l[3]->setVisible(sums.isEmpty());
    if (!sums.isEmpty()) {
        files_->setText(sums);
        CentreHorizontally(files_);
    }
    ShowOfferMessage(RefusalText(error));
    TellStatus(l[4]);
}

void Cfirmware_form::StopTransfer()
{
    firmware_worker.stop();
    flow_.Stop();
}

// The progress worker ticks every 10 ms on this thread. Where the studio began, the
// system timer had to be set to 1 ms for its 1-ms and 10-ms pauses to hold; on Linux
// sleeps and timers are already that fine-grained.
void Cfirmware_form::FirmwareDoWork()
{
    l[8]->resize(static_cast<int>(flow_.FillWidth()), kFillHeight);
    l[7]->update();
    if (flow_.Tick())
        Draw();
    ShowPercent();
    if (flow_.Done()) {
        accept();
        return;
    }
    if (!flow_.Ticking())
        firmware_worker.stop();
}

void Cfirmware_form::ShowPercent()
{
    percent_->setVisible(flow_.Shown() == Shown::updating);
    percent_->setText(QCoreApplication::translate("FirmwareForm", "%1 %").arg(flow_.Percent()));
    percent_->move(0, kPercentTop);
    CentreHorizontally(percent_);
}

void Cfirmware_form::OnClose()
{
    if (!flow_.CloseButtonWorks())
        return;
    // Done before close(), whose outcome is still open: closeEvent() may ask the user or refuse,
    // and the dialog then stays.
    close_->ShowNormal();
    close();
}

bool Cfirmware_form::ConfirmLeaving(const QString& why)
{
    QMessageBox box(QMessageBox::Warning, windowTitle().isEmpty() ? ProductName() : windowTitle(), why,
                    QMessageBox::NoButton, this);
    UseDarkLook(&box);
    QPushButton* leave = box.addButton(QCoreApplication::translate("FirmwareForm", "Close the studio"),
                                       QMessageBox::DestructiveRole);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("FirmwareForm", "Stay"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == leave;
}

// However the dialog is closed, the flow says what it leads to.
void Cfirmware_form::closeEvent(QCloseEvent* event)
{
    switch (flow_.Leaving()) {
    case CUpdateFlow::Leave::set_up_first:
        event->ignore();
        StartSetUp();
        return;
    case CUpdateFlow::Leave::ask_declining:
        if (!ConfirmLeaving(QCoreApplication::translate(
                "FirmwareForm",
                "The studio works with this hub only once its firmware is updated.\n"
                "Closing ends the studio; start it again with the hub plugged in to update it."))) {
            event->ignore();
            return;
        }
        break;
    case CUpdateFlow::Leave::ask_leaving_failure:
        if (!ConfirmLeaving(QCoreApplication::translate(
                "FirmwareForm",
                "The hub may not work until its firmware is updated.\n"
                "Closing ends the studio; start it again with the hub plugged in to finish the "
                "update."))) {
            event->ignore();
            return;
        }
        break;
    case CUpdateFlow::Leave::at_once:
        break;
    }
    QDialog::closeEvent(event);
}

// Escape would close a dialog; this one closes only by its own controls once the update
// has completed, or by the window system. Enter presses the action button, while it shows.
void Cfirmware_form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // isHidden() reads the button's own flag, the one the Show methods set, so Enter does
        // nothing during writing and set-up, or after a failure while the hub is away.
        if (!l[5]->isHidden())
            OnUpdate(l[5], nullptr);
        return;
    }
    QDialog::keyPressEvent(event);
}

// However the dialog closes, the transfer has ended before the gate looks at the flags.
void Cfirmware_form::done(int result)
{
    // QDialog::done() hides the dialog and announces the result, so the stop has to come before
    // it.
    StopTransfer();
    QDialog::done(result);
}

}  // namespace Nfirmware_form
