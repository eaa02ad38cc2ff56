#pragma once
// The hub's last known setup, kept in the user's data folder so that it survives what
// the hub forgets: one file per hub, named after the hub's identification. It is written
// after every full read and after the user's edits, at most once a second however fast
// the edits come, and only when the setup changed. A firmware update's Haltech reset
// overwrites keys and colours, and the refresh after it writes them over the backup: the
// setup from before the update is moved aside first and offered back, and stays kept
// whatever the user answers.
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CVantor;
class QThread;
class QWidget;
struct SVantor_Flash;

class CSetupBackup : public QObject {
    Q_OBJECT
public:
    // Edits are the user's input events on `window`. Backups go into `folder`.
    CSetupBackup(SVantor_Flash& image, CVantor& link, QWidget* window, QString folder);
    ~CSetupBackup() override;

    // The folder for backups: QStandardPaths::AppDataLocation/setups.
    static QString DataFolder();

    // While this says so (a setup is being loaded) nothing is written: the image then
    // holds what is on its way to the hub, not what the hub holds.
    std::function<bool()> paused;
    // Whether the hub answered for every setting a setup carries. A backup of a read the
    // hub only half answered would keep the studio's values as the hub's, and a later
    // restore would write them over the hub's real ones: the last complete backup stays.
    std::function<bool()> read_whole;

    // A full read has filled the image: asks the hub who it is, away from the UI thread,
    // then writes the backup.
    void HubRead();
    // The backup file of a hub with this identification.
    QString FileFor(std::optional<std::uint16_t> identity) const;
    // Its setup from before its last firmware update.
    QString PreviousFileFor(std::optional<std::uint16_t> identity) const;
    // The file written last, or empty.
    QString LastFile() const { return last_path_; }
    // The hub is being asked who it is.
    bool Identifying() const { return identifying_ != nullptr; }
    // An edit has started the wait before the next write.
    bool Pending() const { return coalesce_.isActive(); }
    // The end of that wait: writes the backup when the hub is known and its setup
    // changed since the last write.
    void WriteDue();

    // Puts the question of a restore offer; `restore` loads the setup when called.
    using Ask = std::function<void(const QString& date, std::function<void()> restore)>;
    // After a completed firmware update, before the refresh that follows it: moves this
    // hub's backup aside as its previous setup, unless it holds just what the hub holds
    // now (then the previous setup of an earlier update stays). When a previous setup
    // exists, asks the user with ask(date, restore), and `restore` hands it to `load`;
    // the file stays either way. Returns whether it asked.
    using Load = std::function<void(const SVantor_Flash& setup)>;
    bool OfferRestore(const Load& load, const Ask& ask);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepPrevious(const QString& last, const QString& previous);

    SVantor_Flash& image_;
    CVantor& link_;
    QWidget* window_;
    QString folder_;
    // From a finished identification until the next full read starts another.
    bool hub_known_ = false;
    std::optional<std::uint16_t> identity_;
    QThread* identifying_ = nullptr;
    bool ask_again_ = false;
    // Written by the identifying thread, read once it has finished.
    std::optional<std::uint16_t> identified_;
    QString last_path_;
    std::string last_body_;
    QTimer coalesce_;
    // The log heard that the backup waits for a whole read, since the last one written.
    bool told_unread_ = false;
};
