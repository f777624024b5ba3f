#include "runtime/device/FolderClaim.h"

#include "runtime/base/Guard.h"
#include "runtime/db/Database.h"
#include "runtime/device/OwnerOnly.h"
#include "runtime/log/Logger.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace oru::inline runtime {
namespace {

constexpr Logger logger("FolderClaim");

// Between tries at the lock and the socket, while the holder is still starting or a copy of an older version holds it.
constexpr std::chrono::milliseconds RETRY{50};

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool fitsASocket(const QString& path)
{
    return size_t(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path);
}

// Only places that the user alone can reach, so that nobody else can listen there first. Empty where there is none.
QString channelOf(const QString& folder)
{
    if (QString inFolder = folder + "/.oru.sock"; isOwnersAlone(folder) && fitsASocket(inFolder))
        return inFolder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    const QString inRuntime = runtime + "/oru-" + QString::fromLatin1(hash) + ".sock";
    return !runtime.isEmpty() && isOwnersAlone(runtime) && fitsASocket(inRuntime) ? inRuntime : QString();
}

// As QLockFile writes it, so that an older version of the program, which reads it, finds it stale once this copy is
// gone.
QByteArray lockContents()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// A lock of the open file, not of the process: it conflicts with another open of the same file in this process too,
// and it is the one that QLockFile of an older version takes, so the two versions keep each other off.
bool lockOpenFile(int file)
{
    return ::flock(file, LOCK_EX | LOCK_NB) == 0;
}

bool isHeldElsewhere(int error)
{
    return error == EWOULDBLOCK;
}

}

FolderClaim::FolderClaim(const QString& folder) : _folder(folder) {}

FolderClaim::~FolderClaim()
{
    // The socket goes first: once the lock is let go, it may already belong to the next holder.
    _server.reset();
    if (isHeld())
        ::close(_lock);
}

FolderClaim::Outcome FolderClaim::claim(std::chrono::milliseconds patience)
{
    if (isHeld())
        return Outcome::Held;
    const QString canonical = QFileInfo(_folder).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        throw DatabaseNotWritableError(_folder + ": is not a folder that can be written", _folder);
    _folder = canonical;
    keepToOwner(_folder);

    const QDeadlineTimer deadline(patience);
    bool hasWaited = false;
    for (;;) {
        if (tryLock()) {
            listen();
            return Outcome::Held;
        }
        // Until the holder answers for the folder: it may have taken the lock a moment ago and not be listening yet.
        if (handOver(std::chrono::milliseconds(deadline.remainingTime())))
            return Outcome::HandedOver;
        if (deadline.hasExpired()) {
            logger.error("another copy holds {0} and does not answer; this copy ends without touching it", _folder);
            return Outcome::Unanswered;
        }
        if (!std::exchange(hasWaited, true))
            logger.info("another copy holds {0}; waiting for it to answer", _folder);
        QThread::msleep(RETRY.count());
    }
}

bool FolderClaim::tryLock()
{
    const QString path = _folder + "/.oru.lock";
    const QByteArray name = QFile::encodeName(path);
    // An older version takes a lock that it finds stale by removing the file, so the file locked must be the one that
    // bears the name.
    for (;;) {
        const int file = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (file < 0) {
            const QString named = QFileInfo(_folder).isWritable() ? path : _folder;
            throw DatabaseNotWritableError(path + ": cannot be locked: " + lastSystemError(), named);
        }
        if (!lockOpenFile(file)) {
            const int error = errno;
            ::close(file);
            if (isHeldElsewhere(error))
                return false;
            errno = error;
            throw DatabaseNotWritableError(path + ": cannot be locked: " + lastSystemError(), path);
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(file, &opened) == 0 && ::stat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino) {
            _lock = file;
            break;
        }
        ::close(file);
    }
    keepToOwner(path);
    // Only for a person, or an older version, who reads it: the lock itself is what holds.
    const QByteArray contents = lockContents();
    if (::ftruncate(_lock, 0) != 0 || ::pwrite(_lock, contents.constData(), contents.size(), 0) != contents.size())
        logger.warn("cannot write who holds {0}: {1}", path, lastSystemError());
    return true;
}

void FolderClaim::listen()
{
    const QString channel = channelOf(_folder);
    if (channel.isEmpty()) {
        logger.error("a later copy cannot reach this one: no place that only this user reaches has room for a socket");
        return;
    }
    // The lock is ours, so a socket left there belongs to a copy that is gone.
    QLocalServer::removeServer(channel);
    _server = std::make_unique<QLocalServer>();
    QObject::connect(_server.get(), &QLocalServer::newConnection, _server.get(), [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // The later copy ends only when the holder of this very folder answers.
            socket->write(_folder.toUtf8() + '\n');
            socket->flush();
            socket->disconnectFromServer();
            logger.info("another copy was started on this folder and handed over");
            if (onHandover)
                guarded(onHandover);
        }
    });
    if (!_server->listen(channel))
        logger.error("a later copy cannot reach this one: {0}", _server->errorString());
}

bool FolderClaim::handOver(std::chrono::milliseconds patience) const
{
    const QString channel = channelOf(_folder);
    if (channel.isEmpty())
        return false;
    const QDeadlineTimer deadline(patience);
    QLocalSocket socket;
    socket.connectToServer(channel);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    const QByteArray expected = _folder.toUtf8() + '\n';
    QByteArray answer;
    while (answer.size() < expected.size() && socket.state() == QLocalSocket::ConnectedState &&
           socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    answer += socket.readAll();
    return answer == expected;
}

}
