#pragma once

#include "runtime/base/Error.h"

#include <QVariant>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSqlError;
class QSqlQuery;

namespace oru::inline runtime {

class DatabaseError : public DeviceError {
public:
    using DeviceError::DeviceError;
    DatabaseError(const QString& message, QString file) : DeviceError(message), _file(std::move(file)) {}

    /// The file or folder at fault, where it is known.
    const QString& file() const { return _file; }

private:
    QString _file;
};

/// Another program holds the file for now: nothing is damaged, and the same work may succeed a moment later.
class DatabaseBusyError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The file or its folder takes no writes: what is stored can be read, but nothing can be saved.
class DatabaseNotWritableError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// What one statement gave.
struct SqlResult {
    QStringList columns;
    std::vector<QVariantList> rows;
    int rowsAffected = 0;
    int lastInsertId = 0;

    QVariant value(size_t row, const QString& column) const { return rows.at(row).value(columns.indexOf(column)); }
};

/// One connection to an SQLite file. Every failure throws a DatabaseError.
class Database {
public:
    Database();
    ~Database();

    /// Makes a missing file; refuses one that is not a database. Does nothing when that file is open already.
    void open(const QString& path);
    void close();
    bool isOpen() const { return !_path.isEmpty(); }

    /// Runs one statement, with a value for each "?". A text is prepared once and kept for the next time.
    SqlResult execute(const QString& sql, const QVariantList& values = {});
    /// The same with a value for each ":NAME".
    SqlResult executeNamed(const QString& sql, const QVariantMap& values);

    /// Commits all that `work` did, or, when it throws, nothing. Transactions nest.
    void transaction(const std::function<void()>& work);
    /// Makes a change and undoes it; throws when the file or its folder takes no writes.
    void checkWritable();

    /// Told each statement's text, for logging.
    std::function<void(const QString& sql)> onStatement;
    /// Told when a transaction was undone.
    std::function<void()> onRollback;

    /// How long each statement waits for a lock that another program holds: short enough not to hold the window.
    static constexpr std::chrono::milliseconds BUSY_WAIT{200};

private:
    QSqlQuery& prepared(const QString& sql);
    SqlResult run(QSqlQuery& query);
    [[noreturn]] static void fail(const QSqlError& error);

    QString _connection;
    QString _path;
    std::map<QString, std::unique_ptr<QSqlQuery>> _statements;
    int _depth = 0;
};

}
