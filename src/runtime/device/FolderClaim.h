#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QLocalServer;

namespace oru::inline runtime {

/// Holds a data folder for one running copy of the program, from a successful claim until the object is gone. The
/// hold is a lock that the kernel keeps on `.oru.lock` for the open file, so a copy that is killed lets go with its
/// last breath and no lock is ever stale. A later copy finds the lock held and hands over: it asks the holder, through
/// a socket in the folder (or in the user's own runtime folder where that path is too long), to come to the front.
class FolderClaim final {
public:
    enum class Outcome {
        /// This copy holds the folder.
        Held,
        /// A running copy holds it, answered for it, and comes to the front: this copy is to end.
        HandedOver,
        /// A running copy holds it and did not answer in time: this copy is to end all the same.
        Unanswered,
    };

    /// How long a later copy keeps trying to hand over to a holder that does not answer yet.
    static constexpr std::chrono::milliseconds PATIENCE{5000};

    explicit FolderClaim(const QString& folder);
    ~FolderClaim();

    /// Also keeps the folder and the lock to the user (keepToOwner). Throws a DatabaseNotWritableError, naming the
    /// folder or the lock, where the folder takes no lock. Once held, asking again answers Held at once.
    Outcome claim(std::chrono::milliseconds patience = PATIENCE);
    bool isHeld() const { return _lock >= 0; }
    /// The folder's canonical path once claimed: one folder reached by two spellings is one folder.
    const QString& folder() const { return _folder; }

    /// Called on the holder for each later copy that handed over to it.
    std::function<void()> onHandover;

private:
    bool tryLock();
    void listen();
    bool handOver(std::chrono::milliseconds patience) const;

    QString _folder;
    int _lock = -1;
    std::unique_ptr<QLocalServer> _server;
};

}
