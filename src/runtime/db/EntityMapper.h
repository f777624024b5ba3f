#pragma once

#include "runtime/db/Database.h"
#include "runtime/db/Record.h"

#include <set>

namespace oru::inline runtime {

/// Which records to find. Fields are named as in their class; values are always bound, never put into the SQL.
struct Criteria {
    struct Condition {
        enum Test { Equals, NotEquals, Like };

        QString field;
        Test test;
        /// An empty column counts as 0 or false.
        QVariant value;
    };

    /// All must hold.
    std::vector<Condition> conditions;
    /// Ties are broken by id, in the same direction.
    QString sortBy = "id";
    bool descending = false;
    int firstResult = 0;
    /// -1 for all.
    int limit = -1;
    bool includeDeleted = false;
};

/// Stores records in an SQLite file and reads them back with the records they refer to. A kind's table is brought
/// up to date on its first use. Dates are ISO 8601 text in UTC. Every failure throws a DatabaseError.
class EntityMapper {
public:
    /// 0 logs nothing; from 1 up, stores; from 2 up, every statement. Values are never logged.
    explicit EntityMapper(int loggingLevel = 0);

    /// Keeps the connection when that file is open already.
    void open(const QString& path);
    void close();
    bool isOpen() const { return _database.isOpen(); }

    /// The connection, for statements of one's own on the tables of R, which are brought up to date first.
    template <class R>
    Database& connectionFor()
    {
        reconcile(R::kind());
        return _database;
    }

    /// The record with that id, marked deleted or not; null when there is none.
    template <class R>
    std::shared_ptr<R> load(int id)
    {
        Loaded loaded;
        return std::static_pointer_cast<R>(load(R::kind(), id, loaded));
    }

    /// By default every record that is not marked deleted, by ascending id.
    template <class R>
    std::vector<std::shared_ptr<R>> find(const Criteria& criteria = {})
    {
        std::vector<std::shared_ptr<R>> records;
        for (const auto& record : find(R::kind(), criteria))
            records.push_back(std::static_pointer_cast<R>(record));
        return records;
    }

    /// Inserts a record whose id is 0 and updates any other, never the records that it refers to.
    /// On failure neither the file nor the record has changed.
    template <class R>
    void save(R& record)
    {
        save(R::kind(), record);
    }

    /// Sets the deletion flag of the record's row, and nothing else.
    template <class R>
    void markForDeletion(const R& record)
    {
        markForDeletion(R::kind(), record.id);
    }

    void transaction(const std::function<void()>& work) { _database.transaction(work); }
    void checkWritable() { _database.checkWritable(); }

private:
    using Loaded = std::map<std::pair<const RecordKind*, int>, std::shared_ptr<Record>>;

    void reconcile(const RecordKind& kind);
    std::shared_ptr<Record> load(const RecordKind& kind, int id, Loaded& loaded);
    std::vector<std::shared_ptr<Record>> find(const RecordKind& kind, const Criteria& criteria);
    std::shared_ptr<Record> toRecord(const RecordKind& kind, const QVariantList& row, Loaded& loaded);
    void save(const RecordKind& kind, Record& record);
    void markForDeletion(const RecordKind& kind, int id);

    Database _database;
    std::set<const RecordKind*> _reconciled;
    int _loggingLevel;
};

}
