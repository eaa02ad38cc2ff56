#pragma once
// The studio's side of the setup history (core/setup/setup_history.h): after every
// complete read, and after the user's edits (at most once a second however fast they
// come), the setup the hub holds becomes the hub's newest entry when it differs from
// the newest one; a read never replaces an entry, it is kept beside it. A hub that
// connects far from its newest entry (reset, or more than a handful of settings
// changed) is offered that entry back, and so is a hub whose firmware update reset it.
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/setup/setup_history.h"

class CVantor;
class QWidget;
struct SVantor_Flash;

class CSetupBackup : public QObject {
    Q_OBJECT
public:
    // Edits are the user's input events on `window`. The history is kept in `folder`.
    CSetupBackup(SVantor_Flash& image, CVantor& link, QWidget* window, QString folder);

    // The history folder: QStandardPaths::AppDataLocation/setups, the folder
    // SetupHistoryFolder() gives vantorctl for the studio.
    static QString DataFolder();

    // While this says so (a setup is being loaded) nothing is written: the image then
    // holds what is on its way to the hub, not what the hub holds.
    std::function<bool()> paused;
    // Whether the hub answered for every setting a setup carries. A backup of a read the
    // hub only half answered would keep the studio's values as the hub's, and a later
    // restore would write them over the hub's real ones: the last complete backup stays.
    std::function<bool()> read_whole;

    // A full read has filled the image from the hub that answered `identity` (none when
    // it left that request unanswered): keeps the setup in that hub's history. The read's
    // own answer, not a question of its own: asking the hub while the worker reads it
    // would take the hub from that read.
    void HubRead(std::optional<std::uint16_t> identity);
    // The hub's identification, once known.
    std::optional<std::uint16_t> Identity() const { return identity_; }
    bool HubKnown() const { return hub_known_; }
    // The connected hub's entries, newest first; none before it is known.
    std::vector<HistoryEntry> Entries() const;
    // The entry written last, or empty.
    QString LastFile() const { return last_path_; }
    // An edit has started the wait before the next write.
    bool Pending() const { return coalesce_.isActive(); }
    // The end of that wait: keeps the edits when the hub is known and its setup changed
    // since the last entry.
    void WriteDue();
    // A setup was sent whole and read back: the entry the next read makes is given
    // `cause`, and a setup far from the one before is no surprise then, so it is not
    // offered back.
    void SetupSent(HistoryCause cause);

    // Puts the question of a restore offer; `restore` loads the setup when called.
    using Ask = std::function<void(const QString& date, std::function<void()> restore)>;
    // After a completed firmware update, before the refresh that follows it: when an
    // entry holds other settings than the hub now holds, asks the user with
    // ask(date, restore) for the newest such entry, and `restore` hands it to `load`;
    // the entry stays either way. Returns whether it asked.
    using Load = std::function<void(const SVantor_Flash& setup)>;
    bool OfferRestore(const Load& load, const Ask& ask);

    // Asks whether a hub that connected far from its newest entry, kept at `date`, gets
    // `setup`, that entry, back: `factory` when the hub holds its factory settings, else
    // `differences` settings differ. Unset, nothing is asked.
    using Offer =
        std::function<void(const QString& date, bool factory, int differences, const SVantor_Flash& setup)>;
    Offer offer;

signals:
    // An entry was written: the list of entries changed.
    void EntriesChanged();
    // What the screen says of the history: why it cannot be written, both languages;
    // empty once it is written again.
    void Problem(const QString& shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Write(HistoryCause cause, bool may_offer);
    void Tell(const HistoryRecord& record);

    SVantor_Flash& image_;
    CVantor& link_;
    QWidget* window_;
    QString folder_;
    // From the first full read on.
    bool hub_known_ = false;
    std::optional<std::uint16_t> identity_;
    QString last_path_;
    std::string last_body_;
    // What the next read's entry is given, and whether a setup far from the newest entry
    // is offered back then.
    HistoryCause read_cause_ = HistoryCause::read;
    bool offer_read_ = true;
    bool told_problem_ = false;
    QTimer coalesce_;
    // The log heard that the backup waits for a whole read, since the last one written.
    bool told_unread_ = false;
};
