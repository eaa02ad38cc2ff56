#include "ui/app/instance_hand_over.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {
// One line each way.
constexpr char kAsk[] = "quit";
constexpr char kQuitting[] = "quitting";
constexpr char kRefused[] = "refused";
// Another instance can take the name between an ask and the listen only when the gate
// could not be had; each round asks whoever took it.
constexpr int kRounds = 3;

enum class Reply { none, quitting, refused };

// A line the older instance sent by the deadline; empty when it sent none.
QByteArray ReadLine(QLocalSocket& socket, const QDeadlineTimer& deadline)
{
    while (!socket.canReadLine() && !deadline.hasExpired() &&
           socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {}
    return socket.canReadLine() ? socket.readLine().trimmed() : QByteArray();
}

// No reply when nobody listens on the name, or no answer came in time.
Reply Ask(QLocalSocket& older, const QString& name, int answer_wait_ms)
{
    const QDeadlineTimer deadline(answer_wait_ms);
    older.connectToServer(name);
    if (!older.waitForConnected(answer_wait_ms))
        return Reply::none;
    older.write(kAsk);
    older.write("\n");
    const QByteArray answer = ReadLine(older, deadline);
    if (answer == kRefused)
        return Reply::refused;
    if (answer != kQuitting)
        return Reply::none;
    // Its socket closes as the process ends, after it has let go of the hub.
    older.waitForDisconnected(CInstanceHandOver::kQuitWaitMs);
    return Reply::quitting;
}

// Anything but plain characters would leave the folder or make the name ambiguous.
QString Plain(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        if (!c.isLetterOrNumber() && c != u'_' && c != u'.')
            c = u'_';
    }
    return plain;
}
}  // namespace

QString InstanceServerName(const QString& program, uid_t uid, const QString& session,
                           const QString& runtime_folder)
{
    QString name = Plain(program) + u'-' + QString::number(uid);
    if (!session.isEmpty())
        name += u'-' + Plain(session);
    return QDir(runtime_folder.isEmpty() ? QDir::tempPath() : runtime_folder).filePath(name);
}

QString InstanceServerName()
{
    return InstanceServerName(QCoreApplication::applicationName(), getuid(),
                              qEnvironmentVariable("XDG_SESSION_ID"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

CInstanceHandOver::CInstanceHandOver(QString server_name, std::function<bool()> updating, QObject* parent)
    : QObject(parent),
      name_(std::move(server_name)),
      updating_(std::move(updating))
{
    // Where the runtime folder is missing the socket lies in the shared temporary folder:
    // no other user may ask this instance to quit.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &CInstanceHandOver::TakeAskers);
}

CInstanceHandOver::Outcome CInstanceHandOver::TakeOver(int answer_wait_ms)
{
    // Two instances starting at once take turns, so that neither removes the socket the
    // other has just made; a holder that died leaves a stale gate, which is taken over.
    QLockFile gate(name_ + QStringLiteral(".lock"));
    gate.tryLock(answer_wait_ms + kQuitWaitMs);
    for (int round = 0; round < kRounds; ++round) {
        QLocalSocket older;
        const Reply reply = Ask(older, name_, answer_wait_ms);
        if (reply == Reply::refused)
            return Outcome::other_is_updating;
        // The socket of an instance that died, or of one that hangs: the name is this
        // one's now.
        if (reply == Reply::none)
            QLocalServer::removeServer(name_);
        if (server_.listen(name_))
            return Outcome::started;
    }
    std::fprintf(stderr, "%s: cannot listen on %s (%s); a newer instance will not find this one\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(name_),
                 qPrintable(server_.errorString()));
    return Outcome::started;
}

void CInstanceHandOver::TakeAskers()
{
    while (QLocalSocket* asker = server_.nextPendingConnection()) {
        connect(asker, &QLocalSocket::readyRead, this, [this, asker] { Answer(*asker); });
        connect(asker, &QLocalSocket::disconnected, asker, &QObject::deleteLater);
    }
}

void CInstanceHandOver::Answer(QLocalSocket& asker)
{
    if (!asker.canReadLine() || asker.readLine().trimmed() != kAsk)
        return;
    if (updating_()) {
        asker.write(kRefused);
        asker.write("\n");
        asker.flush();
        emit Refused();
        return;
    }
    // Closed before the answer, so the newer one can listen on the name once it has it.
    // The asker's connection stays open until the hand-over goes, after the window and
    // its hub.
    server_.close();
    asker.write(kQuitting);
    asker.write("\n");
    asker.flush();
    // No question asked, since the newest window wins: the edits went to the hub as they
    // were made. Answered from the event loop, so no firmware update begins before the end.
    QCoreApplication::exit(0);
}
