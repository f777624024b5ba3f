#pragma once

#include <QHash>
#include <QString>

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace oru::touch {

/// What one row of a list shows and stands for.
struct ListItem {
    QString label;
    /// The value or record behind the row.
    std::any data;
    /// Further texts, by field name.
    QHash<QString, QString> fields;

    std::optional<QString> field(const QString& name) const
    {
        if (name == "label")
            return label;
        return fields.contains(name) ? std::optional(fields[name]) : std::nullopt;
    }

    /// The data as exactly the type that it was stored as; throws for any other.
    template <class T>
    T dataAs() const
    {
        return std::any_cast<T>(data);
    }
};

/// A list tells items, and whole data providers, apart by identity.
using Item = std::shared_ptr<const ListItem>;
using DataProvider = std::shared_ptr<std::vector<Item>>;

inline DataProvider dataProviderOf(std::vector<ListItem> items)
{
    auto provider = std::make_shared<std::vector<Item>>();
    for (ListItem& item : items)
        provider->push_back(std::make_shared<ListItem>(std::move(item)));
    return provider;
}

}
