/*
 * Retries a database step on a timer while the file is busy, and turns other database errors into
 * LOAD_FAILED. A call to run stores both functions and makes the first attempt at once; a busy
 * file brings attempt back after RETRY, and success goes on to `then`. ConfigProxy must be
 * registered before run, as the notices take file paths from it.
 */
#include "app/StartupWait.h"

#include "core/proxy/ConfigProxy.h"
#include "runtime/db/Database.h"
#include "runtime/log/Logger.h"

#include <QDir>
#include <QFileInfo>

namespace oru::app {

using namespace core;

namespace {
constexpr Logger logger("StartupWait");
}

StartupWait& StartupWait::in(Facade& core)
{
    if (!core.hasProxy(NAME))
        core.registerProxy(std::make_shared<StartupWait>());
    return of(core);
}

void StartupWait::run(std::function<void()> reads, std::function<void()> then)
{
    _reads = std::move(reads);
    _then = std::move(then);
    attempt();
}

void StartupWait::attempt()
{
    try {
        _reads();
    } catch (const DatabaseBusyError& error) {
        // Only the first busy attempt is announced: if three attempts find the file busy and the
        // fourth succeeds, one DATABASE_HELD and one DATABASE_LET_GO are sent.
        if (!std::exchange(_isWaiting, true)) {
            logger.warn("another program holds the database; the start waits for it: {0}", error);
            send(DATABASE_HELD, QDir::toNativeSeparators(ConfigProxy::of(facade()).dbFile()));
        }
        _retry.start(RETRY, {this, &StartupWait::attempt});
        return;
    } catch (const DatabaseError& error) {
        return fail(error);
    }
    if (std::exchange(_isWaiting, false)) {
        logger.info("the database has been let go; the start goes on");
        send(DATABASE_LET_GO);
    }
    // `then` may start the next step, and with it another run. What it meets is not waited for: it has begun to show.
    try {
        // Taken out of the member before the call, because a nested run assigns _then while this
        // function is still running.
        std::exchange(_then, {})();
    } catch (const DatabaseBusyError&) {
        throw;
    } catch (const DatabaseError& error) {
        fail(error);
    }
}

void StartupWait::fail(const DatabaseError& error)
{
    ConfigProxy& config = ConfigProxy::of(facade());
    if (dynamic_cast<const DatabaseNotWritableError*>(&error)) {
        logger.error("cannot write to the database: {0}", error);
        return send(LOAD_FAILED, {QDir::toNativeSeparators(error.file()), LoadFailure::Reason::NotWritable});
    }
    logger.error("cannot use the database: {0}", error);
    // Without a database file, the first-time file was missing or damaged.
    const QString file = !error.file().isEmpty()          ? error.file()
                         : QFile::exists(config.dbFile()) ? config.dbFile()
                                                          : QFileInfo(config.firstTimeDbPath()).fileName();
    send(LOAD_FAILED, {QDir::toNativeSeparators(file)});
}

}
