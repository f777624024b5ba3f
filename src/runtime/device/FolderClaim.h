#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace oru::inline runtime {

/// Keeps a data folder for one running copy of the program. A later copy finds the lock, asks the holder to come
/// to the front and is to end; the lock of a copy that was killed is taken over.
class FolderClaim final {
public:
    explicit FolderClaim(const QString& folder);
    ~FolderClaim();

    /// False when another running copy holds the folder; that copy has been told. A folder that takes no lock is not
    /// refused here: the data store finds it and says so.
    bool claim();
    /// Called on the holder for each later copy that handed over to it.
    std::function<void()> onHandover;

private:
    void listen();
    /// False when no running copy answers.
    bool handOver() const;

    QString _serverName;
    QLockFile _lock;
    std::unique_ptr<QLocalServer> _server;
};

}
