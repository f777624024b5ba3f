/*
 * Starts the test program a second time and directs it through its standard input and output. The
 * methods on the test's side write a command as one line, and answer() waits for one line back.
 * serve() is the loop on the other side, which keeps its claim or lock from one command to the
 * next. Answers carry no mark of their command, so each must be read before that of a later one.
 */
#include "support/RunningCopy.h"

#include "runtime/base/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>

#include <poll.h>
#include <unistd.h>

#include <cstdio>

namespace oru::test {
namespace {

constexpr std::chrono::seconds ANSWER_WAIT{30};

QString nameOf(FolderClaim::Outcome outcome)
{
    switch (outcome) {
    case FolderClaim::Outcome::Held:
        return "held";
    case FolderClaim::Outcome::HandedOver:
        return "handed over";
    case FolderClaim::Outcome::Unanswered:
        break;
    }
    return "unanswered";
}

void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    // Output to a pipe is held in a buffer, so without the flush the answer would stay here while
    // the other side waits.
    std::fflush(stdout);
}

}

RunningCopy::RunningCopy()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its own start would give it a runtime folder of its own.
    environment.insert(ENVIRONMENT, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    // One variable does two jobs: it marks the process as a copy and carries the folder that
    // serve() puts back into XDG_RUNTIME_DIR.
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start("/proc/self/exe", {});
    if (!_process.waitForStarted())
        throw Error("the running copy did not start");
}

RunningCopy::~RunningCopy()
{
    kill();
}

void RunningCopy::startClaim(const QString& folder, std::chrono::milliseconds patience)
{
    // The folder comes last because it may contain blanks: serve() takes all from the third word
    // on as the folder.
    tell(QString("claim %1 %2").arg(patience.count()).arg(folder));
}

QString RunningCopy::outcome()
{
    return answer();
}

QString RunningCopy::claim(const QString& folder, std::chrono::milliseconds patience)
{
    startClaim(folder, patience);
    return outcome();
}

int RunningCopy::letGo()
{
    tell("let go");
    return answer().toInt();
}

bool RunningCopy::lockAsAnOlderVersion(const QString& folder)
{
    tell("lock " + folder);
    return answer() == "locked";
}

void RunningCopy::kill()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.kill();
    _process.waitForFinished();
}

void RunningCopy::tell(const QString& line)
{
    _process.write((line + '\n').toUtf8());
    _process.waitForBytesWritten();
}

// A claim held in this process answers the copy in the meantime.
QString RunningCopy::answer()
{
    // A line that has already arrived is given even if the copy has ended since. The short waits
    // let events be handled about every 5 ms.
    for (const QDeadlineTimer limit(ANSWER_WAIT); !_process.canReadLine();) {
        if (limit.hasExpired() || _process.state() == QProcess::NotRunning)
            throw Error("the running copy did not answer");
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        _process.waitForReadyRead(5);
    }
    return QString::fromUtf8(_process.readLine()).trimmed();
}

int RunningCopy::serve()
{
    qputenv("XDG_RUNTIME_DIR", qgetenv(ENVIRONMENT));
    std::unique_ptr<FolderClaim> claim;
    std::unique_ptr<QLockFile> olderLock;
    int handovers = 0;
    // A read may end in the middle of a line, so bytes are kept here until their line break comes.
    QByteArray input;
    for (;;) {
        // The holder answers later copies between the lines it is told.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        pollfd told{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        if (::poll(&told, 1, 5) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // The end of the input means that the test's side has gone, and the copy ends with it.
        if (count <= 0)
            return 0;
        input.append(buffer, count);
        for (qsizetype end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
            const QString line = QString::fromUtf8(input.left(end));
            input.remove(0, end + 1);
            const QString command = line.section(' ', 0, 0);
            if (command == "claim") {
                claim = std::make_unique<FolderClaim>(line.section(' ', 2));
                claim->onHandover = [&] { ++handovers; };
                // An error is sent as an answer too, or the other side would wait out its whole
                // limit.
                try {
                    say(nameOf(claim->claim(std::chrono::milliseconds(line.section(' ', 1, 1).toInt()))));
                } catch (const Error& error) {
                    say("failed: " + error.message());
                }
            } else if (command == "let") {
                claim.reset();
                say(QString::number(std::exchange(handovers, 0)));
            } else if (command == "lock") {
                olderLock = std::make_unique<QLockFile>(line.section(' ', 1) + "/.oru.lock");
                say(olderLock->tryLock(0) ? "locked" : "refused");
            }
        }
    }
}

}
