#include "firmware/firmware_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include "app/transfer_lock.h"
#include "app/centre_on_screen.h"
#include "app/transparent.h"
#include "controls/fonts.h"
#include "controls/my_label.h"

namespace Nfirmware_form {

namespace {
const QColor kOffered(255, 184, 0);
const QColor kBusy(82, 82, 82);
const QColor kBar(53, 53, 53);
constexpr int kFillHeight = 10;
constexpr int kProgressTickMs = 10;

// Each text is given in Chinese first and then in English, which is what shows.
void SetTexts(MyLabel* label, const QString& chinese, const QString& english)
{
    label->setText(chinese);
    label->setText(english);
}

void CentreHorizontally(QWidget* control)
{
    control->move(control->parentWidget()->width() / 2 - control->width() / 2, control->y());
}

std::filesystem::path FilesBesideExecutable()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "files";
}
}  // namespace

QString RefusalText(const FirmwareFileError& error, bool chinese)
{
    const QString file = QStringLiteral("files/") + QString::fromStdString(error.path.filename().string());
    switch (error.problem) {
    case FirmwareFileProblem::missing:
        return chinese ? QStringLiteral("固件文件 %1\n缺失").arg(file)
                       : QStringLiteral("Firmware file %1\nis missing.").arg(file);
    case FirmwareFileProblem::unreadable:
        return chinese ? QStringLiteral("固件文件 %1\n无法读取").arg(file)
                       : QStringLiteral("Firmware file %1\ncannot be read.").arg(file);
    case FirmwareFileProblem::too_large:
        return chinese ? QStringLiteral("固件文件 %1\n过大 (%2 字节, 最多 %3)").arg(file).arg(error.size).arg(error.largest)
                       : QStringLiteral("Firmware file %1\nis too large (%2 bytes, %3 at most).")
                             .arg(file)
                             .arg(error.size)
                             .arg(error.largest);
    }
    return {};
}

Cfirmware_form::Cfirmware_form(QWidget* parent) : Cfirmware_form(vantor, FilesBesideExecutable(), parent) {}

Cfirmware_form::Cfirmware_form(CVantor& link, std::filesystem::path files, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), link_(link), transfer_(link, std::move(files))
{
    setFixedSize(kWidth, kHeight);
    CentreOnScreen(this);
    Transparent(this);
    Build();
}

Cfirmware_form::~Cfirmware_form() { StopTransfer(); }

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
    SetTexts(l[4], QStringLiteral("需要更新方向盘固件"), QStringLiteral("We need to update your button hub firmware"));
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
    if (!l[3]->isHidden()) {
        // Both files are checked before the hub hears anything; the dialog then stays
        // on its offer, so the user can put the files right and press again.
        if (const auto error = transfer_.Prepare()) {
            ShowRefusal(*error);
            return;
        }
        l[3]->hide();
        l[7]->show();
        SetTexts(l[4], QStringLiteral("正在更新"), QStringLiteral("Updating"));
        l[4]->move(l[4]->x(), 100);
        CentreHorizontally(l[4]);
        const QPoint at = l[6]->pos();
        SetTexts(l[6], QStringLiteral("完成"), QStringLiteral("Complete"));
        l[6]->SetForeColor(Qt::white);
        l[6]->move(at);
        l[5]->SetBackColor(kBusy);
        StartTransfer();
        firmware_worker.start();
    }
    if (l[5]->BackColor() == kOffered)
        accept();
}

void Cfirmware_form::ShowRefusal(const FirmwareFileError& error)
{
    SetTexts(l[4], RefusalText(error, true), RefusalText(error, false));
    CentreHorizontally(l[4]);
}

void Cfirmware_form::StartTransfer()
{
    transfer_thread_ = QThread::create([this] {
        // A newer studio started meanwhile must not end this one half-way.
        const FirmwareTransferLock lock;
        transfer_.FirmwareUpdate();
    });
    // On Linux an ordinary user gets no higher priority than the default; the transfer
    // mostly waits for the hub anyway.
    transfer_thread_->start(QThread::HighestPriority);
}

void Cfirmware_form::StopTransfer()
{
    firmware_worker.stop();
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
    if (!running)
        firmware_worker.stop();
}

void Cfirmware_form::FirmwareProgressChanged()
{
    l[8]->resize(static_cast<int>(ProgressFillWidth(transfer_.progress, packetnum)), kFillHeight);
    l[7]->update();
    if (!running) {
        l[5]->SetBackColor(kOffered);
        l[6]->SetForeColor(Qt::black);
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

void Cfirmware_form::OnMouseUp(QWidget*, QMouseEvent*) { mouse_down = false; }

void Cfirmware_form::OnCloseEnter(QWidget*, QEvent*) { l[2]->SetImage(QStringLiteral("close_enter.png")); }

void Cfirmware_form::OnCloseLeave(QWidget*, QEvent*) { l[2]->SetImage(QStringLiteral("close_normal.png")); }

void Cfirmware_form::OnClosePressed(QWidget*, QMouseEvent*) { l[2]->SetImage(QStringLiteral("close_pressed.png")); }

void Cfirmware_form::OnClose(QWidget*, QMouseEvent*)
{
    if (link_.updating)
        return;
    l[2]->SetImage(QStringLiteral("close_normal.png"));
    accept();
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
