#include "runtime/device/FolderClaim.h"

#include "runtime/base/Guard.h"
#include "runtime/log/Logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace oru::inline runtime {
namespace {

constexpr Logger logger("FolderClaim");

// The copy that hands over ends at once, so a slow holder only delays that end.
constexpr int HANDOVER_WAIT_MS = 1000;

// Socket names are short on some systems, so the folder is named by its hash.
QString serverNameOf(const QString& folder)
{
    const QByteArray path = QDir(folder).absolutePath().toUtf8();
    return "oru-" + QCryptographicHash::hash(path, QCryptographicHash::Md5).toHex().left(16);
}

}

FolderClaim::FolderClaim(const QString& folder)
    : _serverName(serverNameOf(folder)), _lock(QDir(folder).absoluteFilePath(".oru.lock"))
{
    // A lock is stale only when its copy is gone, never for its age: a copy may run all day.
    _lock.setStaleLockTime(std::chrono::milliseconds::zero());
}

FolderClaim::~FolderClaim() = default;

bool FolderClaim::claim()
{
    if (_lock.isLocked())
        return true;
    if (_lock.tryLock(0)) {
        listen();
        return true;
    }
    if (_lock.error() != QLockFile::LockFailedError) {
        logger.error("cannot lock the data folder: error {0}", int(_lock.error()));
        return true;
    }
    // A lock that no copy answers for is one that could not be cleared away, as in a folder that takes no writes.
    return !handOver();
}

void FolderClaim::listen()
{
    // The lock is ours, so a socket left there belongs to a copy that is gone.
    QLocalServer::removeServer(_serverName);
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(_server.get(), &QLocalServer::newConnection, _server.get(), [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            logger.info("another copy was started and handed over");
            if (onHandover)
                guarded(onHandover);
        }
    });
    if (!_server->listen(_serverName))
        logger.error("a later copy cannot reach this one: {0}", _server->errorString());
}

bool FolderClaim::handOver() const
{
    QLocalSocket socket;
    socket.connectToServer(_serverName);
    if (!socket.waitForConnected(HANDOVER_WAIT_MS)) {
        logger.error("no running copy answers for the lock: {0}", socket.errorString());
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

}
