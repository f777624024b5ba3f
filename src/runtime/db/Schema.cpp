/*
 * Compares a kind's columns with the table in the file and issues the SQL that closes the gap. A
 * missing table is created together with its triggers in one transaction, while an existing table
 * gains only the columns it lacks. Both paths take names and types from the same map, so a new
 * table and an upgraded one agree.
 */
#include "runtime/db/Schema.h"

namespace oru::inline runtime {
namespace {

QMap<QString, QString> declaredTypes(const RecordKind& kind)
{
    // Indexed by Column::Type, so the order must follow that enum: Boolean is 1 and picks
    // "boolean".
    constexpr const char* names[] = {"integer", "boolean", "text", "date"};
    QMap<QString, QString> types = {{CREATED_AT, "date"}, {UPDATED_AT, "date"}, {MARKED_FOR_DELETION, "boolean"}};
    // A field named like a common column overwrites that entry, so the column is still declared
    // once.
    for (const Column& column : kind.columns)
        types[column.name] = names[column.type];
    return types;
}

// Triggers and not foreign keys, because 0 stands for "no record".
void addReferenceChecks(Database& database, const QString& table, const Column& column)
{
    const QString target = column.references->table;
    for (const QString action : {"INSERT", "UPDATE"}) {
        database.execute(QString("CREATE TRIGGER %1_%2_%4 BEFORE %4 ON %1 "
                                 "WHEN ifnull(NEW.%2, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM %3 WHERE id = NEW.%2) "
                                 "BEGIN SELECT RAISE(ABORT, '%1.%2 names no row of %3'); END")
                             .arg(table, column.name, target, action));
    }
    // This trigger sits on the target's table, so it outlives a drop of the referring table and
    // may exist already when that one is created again.
    database.execute(QString("CREATE TRIGGER IF NOT EXISTS %1_%2_DELETE BEFORE DELETE ON %3 "
                             "WHEN EXISTS (SELECT 1 FROM %1 WHERE %2 = OLD.id) "
                             "BEGIN SELECT RAISE(ABORT, '%1.%2 still names this row of %3'); END")
                         .arg(table, column.name, target));
}

void createTable(Database& database, const RecordKind& kind)
{
    // With autoincrement SQLite never gives the id of a deleted row to a new one.
    QStringList definitions = {"id integer primary key autoincrement"};
    for (const auto& [name, type] : declaredTypes(kind).toStdMap())
        definitions.append(name + ' ' + type);
    database.execute(QString("CREATE TABLE %1 (%2)").arg(kind.table, definitions.join(", ")));
    for (const Column& column : kind.columns) {
        if (column.references)
            addReferenceChecks(database, kind.table, column);
    }
}

}

void bringTableUpToDate(Database& database, const RecordKind& kind)
{
    const SqlResult present = database.execute("SELECT name FROM pragma_table_info(?)", {kind.table});
    if (present.rows.empty())
        return database.transaction([&] { createTable(database, kind); });

    auto missing = declaredTypes(kind);
    // SQLite ignores case in column names: an existing "Created_At" must count as created_at, or
    // adding the column would fail as a duplicate.
    for (const QVariantList& row : present.rows)
        missing.remove(row.first().toString().toLower());
    for (const auto& [name, type] : missing.toStdMap())
        database.execute(QString("ALTER TABLE %1 ADD COLUMN %2 %3").arg(kind.table, name, type));
}

}
