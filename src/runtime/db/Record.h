#pragma once

#include <QDateTime>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace oru::inline runtime {

/// The base of everything that the EntityMapper stores. A subclass R also has `static const RecordKind& kind()`.
struct Record {
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    /// 0 until the record is stored.
    int id = 0;
};

struct RecordKind;

/// One stored field of a record, or one reference to another record.
struct Column {
    enum Type { Integer, Boolean, Text, Date };

    QString name;
    Type type;
    std::function<QVariant(const Record&)> get;
    /// Null for a reference.
    std::function<void(Record&, const QVariant&)> set;
    const RecordKind* references = nullptr;
    std::function<void(Record&, std::shared_ptr<Record>)> setReference;

    /// A field of type int, bool, QString or QDateTime. Its column is its name in snake case.
    template <class R, class T>
    static Column field(const QString& name, T R::*member);

    /// A reference, stored as the other record's id in a column named after its class.
    template <class R, class Other>
    static Column reference(std::shared_ptr<Other> R::*member);
};

/// How a class of record lies in its table. Every table also has id, created_at, updated_at and
/// marked_for_deletion; a field of the same name shares the column.
struct RecordKind {
    QString className;
    QString table;
    std::vector<Column> columns;
    std::shared_ptr<Record> (*create)();

    template <class R>
    static RecordKind of(const QString& className, const QString& table, std::vector<Column> columns)
    {
        return {className, table, std::move(columns),
                []() -> std::shared_ptr<Record> { return std::make_shared<R>(); }};
    }

    /// "studentCName" gives "student_c_name".
    static QString snakeCase(const QString& name);
};

template <class R, class T>
Column Column::field(const QString& name, T R::*member)
{
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, QString> ||
                  std::is_same_v<T, QDateTime>);
    return {
        .name = RecordKind::snakeCase(name),
        .type = std::is_same_v<T, int>       ? Integer
                : std::is_same_v<T, bool>    ? Boolean
                : std::is_same_v<T, QString> ? Text
                                             : Date,
        .get = [member](const Record& record) { return QVariant(static_cast<const R&>(record).*member); },
        .set = [member](Record& record, const QVariant& value) { static_cast<R&>(record).*member = value.value<T>(); }};
}

template <class R, class Other>
Column Column::reference(std::shared_ptr<Other> R::*member)
{
    const auto get = [member](const Record& record) {
        const auto& other = static_cast<const R&>(record).*member;
        return QVariant(other ? other->id : 0);
    };
    const auto set = [member](Record& record, std::shared_ptr<Record> other) {
        static_cast<R&>(record).*member = std::static_pointer_cast<Other>(std::move(other));
    };
    return {.name = RecordKind::snakeCase(Other::kind().className) + "_id",
            .type = Integer,
            .get = get,
            .references = &Other::kind(),
            .setReference = set};
}

}
