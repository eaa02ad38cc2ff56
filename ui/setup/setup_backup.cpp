#include "ui/setup/setup_backup.h"

#include "core/device/discovery.h"
#include "core/device/image_access.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "core/log/log.h"
#include "core/setup/hub_identity.h"
#include "core/setup/setup_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <cstring>
#include <system_error>
#include <utility>

namespace {
// A wheel drag or a run of key presses ends up as one write, this long after the last.
constexpr int kCoalesceMs = 1000;

std::filesystem::path ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
}  // namespace

CSetupBackup::CSetupBackup(SVantor_Flash& image, CVantor& link, QWidget* window, QString folder)
    : image_(image),
      link_(link),
      window_(window),
      folder_(std::move(folder))
{
    coalesce_.setSingleShot(true);
    coalesce_.setInterval(kCoalesceMs);
    connect(&coalesce_, &QTimer::timeout, this, &CSetupBackup::WriteDue);
    // Every edit starts with the user's input on the window; watching the input leaves
    // the screens' handlers as they are.
    QCoreApplication::instance()->installEventFilter(this);
}

CSetupBackup::~CSetupBackup()
{
    if (identifying_) {
        identifying_->wait();
        delete identifying_;
    }
}

QString CSetupBackup::DataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("setups"));
}

QString CSetupBackup::FileFor(std::optional<std::uint16_t> identity) const
{
    return QDir(folder_).filePath(QString::fromStdString(BackupFileName(identity)));
}

QString CSetupBackup::PreviousFileFor(std::optional<std::uint16_t> identity) const
{
    return QDir(folder_).filePath(QString::fromStdString(PreviousBackupFileName(identity)));
}

void CSetupBackup::HubRead()
{
    hub_known_ = false;
    if (identifying_) {
        // The answer on its way may be the previous hub's: ask again once it is in.
        ask_again_ = true;
        return;
    }
    identifying_ = QThread::create([this] { identified_ = ReadHubIdentity(link_, image_); });
    connect(identifying_, &QThread::finished, this, [this] {
        delete identifying_;
        identifying_ = nullptr;
        if (std::exchange(ask_again_, false)) {
            HubRead();
            return;
        }
        identity_ = identified_;
        hub_known_ = true;
        WriteDue();
    });
    identifying_->start();
}

bool CSetupBackup::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        if (hub_known_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_)
            coalesce_.start();
        break;
    default:
        break;
    }
    return false;
}

void CSetupBackup::WriteDue()
{
    // Only a setup the hub holds is worth keeping: not before the hub was read, not while
    // a new connection's read is under way, not while the hub is away.
    if (!hub_known_ || !link_.opened || (link_.connected && link_.lost) || link_.updating || (paused && paused()))
        return;
    if (read_whole && !read_whole()) {
        if (!std::exchange(told_unread_, true))
            Log(LogCategory::setup, LogLevel::warning,
                "the setup backup was not written: the hub did not answer for all of its settings");
        return;
    }
    told_unread_ = false;
    // A hub with other firmware is on its way to an update whose reset overwrites the
    // image; it is known again once read after the update.
    if (link_.rev != kVantorRelease) {
        hub_known_ = false;
        return;
    }
    const QString path = FileFor(identity_);
    const SVantor_Flash shown = ImageCopy(link_, image_);
    const std::string body = SetupText(shown, link_.rev, "");
    if (path == last_path_ && body == last_body_)
        return;
    // Remembered even when the write fails: a folder that cannot be written says so once
    // per change, not once a second.
    last_path_ = path;
    last_body_ = body;
    QDir().mkpath(folder_);
    Log(LogCategory::setup, LogLevel::info, "setup backup written: " + path.toStdString());
    SaveSetupFile(
        ToPath(path),
        SetupText(shown, link_.rev, QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()));
}

void CSetupBackup::KeepPrevious(const QString& last, const QString& previous)
{
    if (!QFileInfo::exists(last))
        return;
    // The image holds what the hub holds after the update. A backup with just that took
    // no edit since an earlier update and has nothing to give back: moving it would put
    // the hub's defaults over the setup that update kept.
    const SVantor_Flash now = ImageCopy(link_, image_);
    const SetupRead read = LoadSetupFile(ToPath(last), now);
    if (read.image && std::memcmp(&*read.image, &now, sizeof now) == 0)
        return;
    // A rename keeps the time the setup was kept, which the offer shows.
    std::error_code error;
    std::filesystem::rename(ToPath(last), ToPath(previous), error);
    if (error) {
        std::cerr << "vantor_studio: could not keep the setup backup " << last.toStdString() << " as "
                  << previous.toStdString() << ": " << error.message() << "\n";
        return;
    }
    // The last backup is gone: the next write must not be skipped as unchanged.
    last_path_.clear();
    last_body_.clear();
}

bool CSetupBackup::OfferRestore(const Load& load, const Ask& ask)
{
    // The hub was identified before its update (the update keeps its identity): asking
    // again here would hold the window on a hub that has just restarted.
    const std::optional<std::uint16_t> identity = identity_ ? identity_ : ReadHubIdentity(link_, image_);
    const QString path = PreviousFileFor(identity);
    KeepPrevious(FileFor(identity), path);
    if (!QFileInfo::exists(path))
        return false;
    const SetupRead read = LoadSetupFile(ToPath(path), ImageCopy(link_, image_));
    if (!read.image) {
        std::cerr << "vantor_studio: the setup backup " << path.toStdString() << " cannot be used: " << read.error
                  << "\n";
        return false;
    }
    const QString date = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    ask(date, [load, setup = *read.image] { load(setup); });
    return true;
}
