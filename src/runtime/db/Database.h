#pragma once

#include "runtime/base/Error.h"

#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSqlQuery;

namespace oru::inline runtime {

class DatabaseError : public DeviceError {
public:
    using DeviceError::DeviceError;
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

    /// Told each statement's text, for logging.
    std::function<void(const QString& sql)> onStatement;
    /// Told when a transaction was undone.
    std::function<void()> onRollback;

private:
    QSqlQuery& prepared(const QString& sql);
    static SqlResult run(QSqlQuery& query);

    QString _connection;
    QString _path;
    std::map<QString, std::unique_ptr<QSqlQuery>> _statements;
    int _depth = 0;
};

}
