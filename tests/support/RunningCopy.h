#pragma once

#include "runtime/device/FolderClaim.h"

#include <QProcess>

namespace oru::test {

/// Another copy of the program on a data folder, in a process of its own: the test program started again, which
/// claims the folder when told to and, while it holds it, answers later copies as a running copy does.
class RunningCopy {
public:
    /// Set in the environment of the copy's process.
    static constexpr auto ENVIRONMENT = "ORU_RUNNING_COPY";

    RunningCopy();
    /// Ends as a killed copy does, if it has not ended.
    ~RunningCopy();

    /// Sets off a claim without waiting for its outcome, so that several copies can be set off at one moment.
    void startClaim(const QString& folder, std::chrono::milliseconds patience = FolderClaim::PATIENCE);
    /// Waits for the claim's outcome: "held", "handed over" or "unanswered".
    QString outcome();
    /// startClaim and outcome.
    QString claim(const QString& folder, std::chrono::milliseconds patience = FolderClaim::PATIENCE);
    /// Lets go of the folder as a copy that closes does, and says how many later copies handed over to it.
    int letGo();
    /// Takes the lock as a copy of an older version did, with QLockFile, and answers nobody; true when it has it.
    bool lockAsAnOlderVersion(const QString& folder);
    /// Ends at once, as a killed copy does, without letting go of anything.
    void kill();
    qint64 pid() const { return _process.processId(); }

    /// The copy's side, run instead of the tests where ENVIRONMENT is set.
    static int serve();

private:
    void tell(const QString& line);
    QString answer();

    QProcess _process;
};

}
