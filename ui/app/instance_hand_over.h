#pragma once
// One studio at a time, per program, user and session: the running instance listens on
// a local socket named after them, and a newer one asks it there to quit. An instance
// in a firmware update refuses, since ending it could leave the hub without working
// firmware, raises the update's window (Refused), and the newer one gives way. An older one that does not answer
// in time (it hangs, or died and left its socket behind) loses the name to the newer one.
//     CInstanceHandOver hand_over(InstanceServerName(), updating);
//     if (hand_over.TakeOver() == CInstanceHandOver::Outcome::other_is_updating)
//         say so and exit;
//     ... app.exec();  // asked to quit, the hand-over ends the event loop
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <sys/types.h>

class QLocalSocket;

// The socket of `program` for the user `uid` in the login session `session` (empty where
// none is known), in `runtime_folder`, the user's runtime folder (empty: the temporary
// folder). Programs started with runtime folders of their own never meet.
QString InstanceServerName(const QString& program, uid_t uid, const QString& session,
                           const QString& runtime_folder);
// This program's: its name, its real user, XDG_SESSION_ID and XDG_RUNTIME_DIR.
QString InstanceServerName();

class CInstanceHandOver : public QObject {
    Q_OBJECT
public:
    enum class Outcome { started, other_is_updating };
    // How long an older instance has to answer the ask; a running one answers from its
    // event loop at once.
    static constexpr int kAnswerWaitMs = 5000;
    // How long one that answered "quitting" has to let go of the hub and end.
    static constexpr int kQuitWaitMs = 5000;

    // Answers "refused" while `updating` returns true.
    CInstanceHandOver(QString server_name, std::function<bool()> updating, QObject* parent = nullptr);

    // Asks the instance on the name, if one listens, to quit, waits until it has ended,
    // and listens on the name in its place; other_is_updating, not listening, when it
    // refused.
    Outcome TakeOver(int answer_wait_ms = kAnswerWaitMs);

signals:
    // A newer instance was refused: the window it is told about should come to the front.
    void Refused();

private:
    void TakeAskers();
    void Answer(QLocalSocket& asker);

    QString name_;
    std::function<bool()> updating_;
    QLocalServer server_;
};
