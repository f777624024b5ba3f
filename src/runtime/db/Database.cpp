#include "runtime/db/Database.h"

#include "runtime/device/OwnerOnly.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace oru::inline runtime {
namespace {

constexpr size_t STATEMENTS_KEPT = 64;

// SQLITE_BUSY and SQLITE_LOCKED, whatever their extended codes add.
bool isBusy(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
}

}

Database::Database() : _connection(QString("oru-%1").arg(quintptr(this))) {}

Database::~Database()
{
    close();
}

void Database::open(const QString& path)
{
    if (isOpen() && path == _path)
        return;
    close();
    _path = path;
    try {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", _connection);
        database.setDatabaseName(path);
        // Qt's default of 5 s on each statement would hold the window while another program has the file.
        database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(BUSY_WAIT.count()));
        if (!database.open())
            fail(database.lastError());
        // What it holds is the children's and the teachers': a journal that SQLite makes takes the file's mode.
        keepToOwner(path);
        keepToOwner(path + "-journal");
        execute("PRAGMA page_size = 1024");
        execute("PRAGMA synchronous = FULL");
        // Up to 32 MB, so that a search through years of reports does not read the file again each time.
        execute("PRAGMA cache_size = -32768");
        // SQLite looks into the file only when it has to.
        execute("SELECT count(*) FROM sqlite_master");
    } catch (const DatabaseBusyError& error) {
        // Nothing is wrong with the file: the connection stays, to be used once the other program lets go.
        throw DatabaseBusyError(path + ": " + error.message(), path);
    } catch (const DatabaseError& error) {
        close();
        throw DatabaseError(path + ": " + error.message(), path);
    }
}

void Database::close()
{
    _statements.clear();
    if (!std::exchange(_path, {}).isEmpty())
        QSqlDatabase::removeDatabase(_connection);
}

SqlResult Database::execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery& query = prepared(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    return run(query);
}

SqlResult Database::executeNamed(const QString& sql, const QVariantMap& values)
{
    QSqlQuery& query = prepared(sql);
    for (auto value = values.begin(); value != values.end(); ++value)
        query.bindValue(':' + value.key(), *value);
    return run(query);
}

void Database::transaction(const std::function<void()>& work)
{
    const bool isOutermost = _depth == 0;
    execute(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    ++_depth;
    try {
        work();
        execute(isOutermost ? "COMMIT" : "RELEASE nested");
        --_depth;
    } catch (...) {
        --_depth;
        try {
            execute(isOutermost ? "ROLLBACK" : "ROLLBACK TO nested");
            if (!isOutermost)
                execute("RELEASE nested");
        } catch (const DatabaseError&) {
            // After some failures, a full disk among them, SQLite has rolled back by itself.
        }
        if (onRollback)
            onRollback();
        throw;
    }
}

void Database::checkWritable()
{
    try {
        execute("BEGIN IMMEDIATE");
        try {
            // A new table writes a page, so SQLite has to make its journal beside the file.
            execute("CREATE TABLE oru_write_check (x)");
        } catch (const DatabaseError&) {
            execute("ROLLBACK");
            throw;
        }
        execute("ROLLBACK");
    } catch (const DatabaseBusyError& error) {
        throw DatabaseBusyError(_path + ": " + error.message(), _path);
    } catch (const DatabaseError& error) {
        throw DatabaseNotWritableError(_path + ": cannot be written: " + error.message(), _path);
    }
}

QSqlQuery& Database::prepared(const QString& sql)
{
    if (!isOpen())
        throw DatabaseError("the database is not open");
    if (onStatement)
        onStatement(sql);
    if (const auto known = _statements.find(sql); known != _statements.end())
        return *known->second;

    auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(_connection, false));
    query->setForwardOnly(true);
    if (!query->prepare(sql))
        fail(query->lastError());
    if (_statements.size() >= STATEMENTS_KEPT)
        _statements.clear();
    return *(_statements[sql] = std::move(query));
}

SqlResult Database::run(QSqlQuery& query)
{
    SqlResult result;
    if (query.exec()) {
        result.rowsAffected = query.numRowsAffected();
        result.lastInsertId = query.lastInsertId().toInt();
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            result.columns.append(record.fieldName(i));
        while (query.next()) {
            QVariantList& row = result.rows.emplace_back();
            for (int i = 0; i < record.count(); ++i)
                row.append(query.value(i));
        }
    }
    const QSqlError error = query.lastError();
    query.finish(); // or the file would stay locked
    if (error.isValid())
        fail(error);
    return result;
}

void Database::fail(const QSqlError& error)
{
    if (isBusy(error))
        throw DatabaseBusyError(error.text());
    throw DatabaseError(error.text());
}

}
