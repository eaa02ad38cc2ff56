#include "ui/setup/setup_backup.h"

#include "core/device/discovery.h"
#include "core/device/image_access.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "core/log/log.h"
#include "core/setup/hub_identity.h"
#include "core/setup/setup_store.h"
#include "ui/screens/setup_words.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <chrono>
#include <iostream>
#include <sstream>
#include <system_error>
#include <utility>

namespace {
// A wheel drag or a run of key presses ends up as one write, this long after the last.
constexpr int kCoalesceMs = 1000;

std::filesystem::path ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// When an entry was kept, in the user's time.
QString EntryDate(const HistoryEntry& entry)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(entry.when.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count()).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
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

QString CSetupBackup::DataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("setups"));
}

std::vector<HistoryEntry> CSetupBackup::Entries() const
{
    if (!hub_known_)
        return {};
    return ListHistory(ToPath(folder_), identity_);
}

void CSetupBackup::HubRead(std::optional<std::uint16_t> identity)
{
    identity_ = identity;
    hub_known_ = true;
    Write(std::exchange(read_cause_, HistoryCause::read), std::exchange(offer_read_, true));
    // Another hub, or the same one with nothing new: its list either way.
    emit EntriesChanged();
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
    Write(HistoryCause::edits, false);
}

void CSetupBackup::SetupSent(HistoryCause cause)
{
    read_cause_ = cause;
    offer_read_ = false;
}

void CSetupBackup::Write(HistoryCause cause, bool may_offer)
{
    // Only a setup the hub holds is worth keeping: not before the hub was read, not while
    // a new connection's read is under way, not while the hub is away.
    if (!hub_known_ || !link_.opened || (link_.connected && link_.lost) || link_.updating || (paused && paused()))
        return;
    if (read_whole && !read_whole()) {
        if (!std::exchange(told_unread_, true))
            Log(LogCategory::setup, LogLevel::warning,
                "the setup history was not written: the hub did not answer for all of its settings");
        return;
    }
    told_unread_ = false;
    // A hub with other firmware is on its way to an update whose reset overwrites the
    // image; it is known again once read after the update.
    if (link_.rev != kVantorRelease) {
        hub_known_ = false;
        return;
    }
    const SVantor_Flash shown = ImageCopy(link_, image_);
    const std::string body = SetupText(shown, link_.rev, "");
    // A second of edits that came back to the same setup, or a folder that failed once
    // for this setup: nothing new to keep or to say.
    if (body == last_body_ && cause == HistoryCause::edits)
        return;
    last_body_ = body;
    const std::filesystem::path folder = ToPath(folder_);
    // The old single backup is what the hub is compared with the first time.
    if (HistoryProblem failure = FoldInOldBackups(folder, identity_); failure.kind != HistoryProblem::Kind::none) {
        Tell({std::nullopt, false, std::move(failure)});
        return;
    }
    const std::optional<HistoryEntry> newest = NewestEntry(folder, identity_);
    const HistoryRecord record = RecordSetup(folder, identity_, cause, shown, link_.rev, HistoryClock::now());
    Tell(record);
    if (!record.written)
        return;
    if (may_offer && offer && newest) {
        const SetupRead kept = LoadEntry(*newest, shown);
        if (kept.image && FarFromNewest(shown, *kept.image))
            offer(EntryDate(*newest), HoldsFactorySettings(shown), Differences(shown, *kept.image), *kept.image);
    }
}

void CSetupBackup::Tell(const HistoryRecord& record)
{
    if (record.error.kind != HistoryProblem::Kind::none) {
        const QString why = HistoryProblemText(record.error);
        std::cerr << QCoreApplication::applicationName().toStdString() << ": " << why.toStdString() << "\n";
        std::ostringstream problem;
        problem << "setup history entry not kept: " << record.error;
        Log(LogCategory::setup, LogLevel::error, problem.str());
        told_problem_ = true;
        emit Problem(QCoreApplication::translate("SetupBackup",
                                                 "The setup history cannot be kept in %1: the hub's setup is not "
                                                 "backed up.")
                         .arg(QDir::toNativeSeparators(folder_)));
        return;
    }
    if (std::exchange(told_problem_, false))
        emit Problem({});
    if (!record.written)
        return;
    last_path_ = QFile::decodeName(record.written->file.c_str());
    Log(LogCategory::setup, LogLevel::info, "setup history entry written: " + record.written->file.string());
    emit EntriesChanged();
}

bool CSetupBackup::OfferRestore(const Load& load, const Ask& ask)
{
    // The hub was identified before its update (the update keeps its identity): asking
    // again here would hold the window on a hub that has just restarted.
    const std::optional<std::uint16_t> identity = identity_ ? identity_ : ReadHubIdentity(link_, image_);
    // The image holds what the hub holds after the update. An entry with just that has
    // nothing to give back: the newest one that differs is the setup from before.
    const SVantor_Flash now = ImageCopy(link_, image_);
    for (const HistoryEntry& entry : ListHistory(ToPath(folder_), identity)) {
        const SetupRead read = LoadEntry(entry, now);
        if (!read.image) {
            std::cerr << QCoreApplication::applicationName().toStdString() << ": the setup history entry "
                      << entry.file.string() << " cannot be used: " << SetupProblemText(read.error).toStdString()
                      << "\n";
            continue;
        }
        if (Differences(*read.image, now) == 0)
            continue;
        // The read after the update is the reset this offer answers.
        offer_read_ = false;
        ask(EntryDate(entry), [load, setup = *read.image] { load(setup); });
        return true;
    }
    return false;
}
