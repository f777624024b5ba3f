/*
 * Stores records as table rows and builds them back, with the SQL made from the columns that a
 * RecordKind lists. Loading, finding, saving and marking first reconcile the kind's table, once
 * per opening or rollback. Values pass through toStored on the way in, and dates through
 * dateFromStored on the way out; references are loaded along with the record that holds them.
 */
#include "runtime/db/EntityMapper.h"

#include "runtime/clock/Clock.h"
#include "runtime/db/Schema.h"
#include "runtime/log/Logger.h"

namespace oru::inline runtime {
namespace {

constexpr Logger logger("EntityMapper");

// Dates become UTC text of one form, so that comparing the texts compares the times: 14:00 at
// UTC+2 is stored as 12:00 with a "Z". An invalid date becomes null.
QVariant toStored(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return int(value.toBool());
    if (value.typeId() != QMetaType::QDateTime)
        return value;
    const QDateTime date = value.toDateTime();
    return date.isValid() ? date.toUTC().toString(Qt::ISODateWithMs) : QVariant();
}

QDateTime dateFromStored(const QVariant& value)
{
    // SQLite's other form of a date is the Julian day number.
    constexpr double JULIAN_DAY_OF_EPOCH = 2440587.5;
    if (value.isNull())
        return {};
    // Day 2440588.0 is half a day past the epoch: 43,200,000 ms, or noon UTC on 1 January 1970.
    if (value.typeId() != QMetaType::QString)
        return QDateTime::fromMSecsSinceEpoch(qRound64((value.toDouble() - JULIAN_DAY_OF_EPOCH) * 86'400'000));
    QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    // Text without a zone is read as local time though it holds UTC, so the zone is changed and
    // the digits stay.
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    return date.toLocalTime();
}

QString selectFrom(const RecordKind& kind)
{
    // The id comes first and the columns follow in the kind's order; toRecord reads them by
    // position.
    QString sql = "SELECT id";
    for (const Column& column : kind.columns)
        sql += ", " + column.name;
    return sql + " FROM " + kind.table;
}

QString columnOf(const RecordKind& kind, const QString& field)
{
    // A column name cannot be bound like a value and goes into the SQL text, so only names that
    // the kind or every table has are let through.
    QString name = RecordKind::snakeCase(field);
    const bool isCommon = name == "id" || name == CREATED_AT || name == UPDATED_AT || name == MARKED_FOR_DELETION;
    if (!isCommon && std::ranges::count(kind.columns, name, &Column::name) == 0)
        throw DatabaseError(kind.className + " has no field " + field);
    return name;
}

QString toSql(const RecordKind& kind, const Criteria::Condition& condition)
{
    // Indexed by the condition's test, so the order must match that enum. IS NOT also keeps rows
    // whose column is null, which "<>" would drop.
    constexpr const char* tests[] = {" = ?", " IS NOT ?", " LIKE ?"};
    const QString column = columnOf(kind, condition.field);
    // Whole numbers and booleans treat null as 0, so a search for false also finds rows where the
    // flag was not set.
    const bool isNumber = toStored(condition.value).typeId() == QMetaType::Int;
    return (isNumber ? "ifnull(" + column + ", 0)" : column) + tests[condition.test];
}

}

EntityMapper::EntityMapper(int loggingLevel) : _loggingLevel(loggingLevel)
{
    if (loggingLevel >= 2)
        _database.onStatement = [](const QString& sql) { logger.debug("{0}", sql); };
    // A rollback also undoes what was done to the tables inside the transaction.
    _database.onRollback = [this] { _reconciled.clear(); };
}

void EntityMapper::open(const QString& path)
{
    _reconciled.clear();
    _database.open(path);
}

void EntityMapper::close()
{
    _database.close();
}

void EntityMapper::reconcile(const RecordKind& kind)
{
    if (_reconciled.contains(&kind))
        return;
    // Referenced tables come first. The kind is entered only after its own table is done, so a
    // failure is tried again on the next use.
    for (const Column& column : kind.columns) {
        if (column.references)
            reconcile(*column.references);
    }
    bringTableUpToDate(_database, kind);
    _reconciled.insert(&kind);
}

std::shared_ptr<Record> EntityMapper::load(const RecordKind& kind, int id, Loaded& loaded)
{
    reconcile(kind);
    // A row that several records refer to is read once and shared. An id without a row is
    // remembered too, as null.
    if (const auto known = loaded.find({&kind, id}); known != loaded.end())
        return known->second;
    const SqlResult result = _database.execute(selectFrom(kind) + " WHERE id = ?", {id});
    return loaded[{&kind, id}] = result.rows.empty() ? nullptr : toRecord(kind, result.rows.front(), loaded);
}

std::vector<std::shared_ptr<Record>> EntityMapper::find(const RecordKind& kind, const Criteria& criteria)
{
    reconcile(kind);
    QStringList tests;
    QVariantList values;
    for (const Criteria::Condition& condition : criteria.conditions) {
        tests.append(toSql(kind, condition));
        values.append(toStored(condition.value));
    }
    // A null mark counts as not deleted.
    tests.append(criteria.includeDeleted ? "1" : "ifnull(" + MARKED_FOR_DELETION + ", 0) = 0");
    // Bound by position: the conditions' values, then LIMIT, then OFFSET, as the "?" stand in the
    // text.
    values << criteria.limit << criteria.firstResult;

    // Choosing the ids first keeps whole rows out of the sort. Scanning in the direction of the sort meets the
    // winners first, since ids and dates mostly grow together, and so spares nearly all of its work.
    const QString direction = criteria.descending ? "DESC" : "ASC";
    const QString key = columnOf(kind, criteria.sortBy);
    // The id settles ties, so that pages neither repeat nor skip rows. The outer query sorts again
    // because IN keeps no order.
    const QString order = QString(" ORDER BY %1 %2, id %2").arg(key, direction);
    // LIMIT -1 sets no limit, but it keeps SQLite from dropping the inner ORDER BY as needless.
    const QString chosen =
        QString("SELECT id FROM (SELECT id, %5 FROM %1 WHERE %2 ORDER BY id %3 LIMIT -1)%4 LIMIT ? OFFSET ?")
            .arg(kind.table, tests.join(" AND "), direction, order, key);
    const SqlResult result = _database.execute(selectFrom(kind) + " WHERE id IN (" + chosen + ')' + order, values);

    Loaded loaded;
    std::vector<std::shared_ptr<Record>> records;
    for (const QVariantList& row : result.rows)
        records.push_back(toRecord(kind, row, loaded));
    return records;
}

std::shared_ptr<Record> EntityMapper::toRecord(const RecordKind& kind, const QVariantList& row, Loaded& loaded)
{
    auto record = kind.create();
    auto value = row.begin();
    record->id = value->toInt();
    for (const Column& column : kind.columns) {
        ++value;
        // A null reads as 0, and either one means no reference.
        if (column.references)
            column.setReference(*record, value->toInt() ? load(*column.references, value->toInt(), loaded) : nullptr);
        else
            column.set(*record, column.type == Column::Date ? dateFromStored(*value) : *value);
    }
    return record;
}

void EntityMapper::save(const RecordKind& kind, Record& record)
{
    reconcile(kind);
    const bool isNew = record.id == 0;
    const QDateTime now = Clock::instance().date();
    QVariantMap stamps = {{UPDATED_AT, now}};
    if (isNew)
        stamps.insert({{CREATED_AT, now}, {MARKED_FOR_DELETION, false}});

    // The map sorts by column name, so its keys and values line up in the SQL. The stamps go in
    // last and replace what the record held for them.
    QVariantMap row;
    for (const Column& column : kind.columns)
        row[column.name] = column.get(record);
    row.insert(stamps);
    QVariantList values;
    for (const QVariant& value : std::as_const(row))
        values.append(toStored(value));

    // Two columns a and b give "(a, b) VALUES (?, ?)" or "a = ?, b = ? WHERE id = ?", so an update
    // needs the id as its last value.
    const QString sql = isNew ? QString("INSERT INTO %1 (%2) VALUES (?%3)")
                                    .arg(kind.table, row.keys().join(", "), QString(", ?").repeated(row.size() - 1))
                              : QString("UPDATE %1 SET %2 = ? WHERE id = ?").arg(kind.table, row.keys().join(" = ?, "));
    if (!isNew)
        values.append(record.id);

    SqlResult result;
    transaction([&] { result = _database.execute(sql, values); });
    // An update whose id has no row succeeds in SQL but changes nothing.
    if (result.rowsAffected != 1)
        throw DatabaseError(QString("%1 %2 is not stored").arg(kind.className).arg(record.id));

    // The record takes its id and stamps only once the row is stored, so a failed statement leaves
    // it as it was, and a new one still counts as new.
    if (isNew)
        record.id = result.lastInsertId;
    for (const Column& column : kind.columns) {
        if (stamps.contains(column.name))
            column.set(record, stamps[column.name]);
    }
    if (_loggingLevel >= 1)
        logger.info("stored {0} {1}", kind.className, record.id);
}

void EntityMapper::markForDeletion(const RecordKind& kind, int id)
{
    reconcile(kind);
    // The row stays: find leaves it out unless asked for deleted ones, while load still gives it,
    // so references to it hold.
    const QString sql = QString("UPDATE %1 SET %2 = 1 WHERE id = ?").arg(kind.table, MARKED_FOR_DELETION);
    if (_database.execute(sql, {id}).rowsAffected != 1)
        throw DatabaseError(QString("%1 %2 is not stored").arg(kind.className).arg(id));
}

}
