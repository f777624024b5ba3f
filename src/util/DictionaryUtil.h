/*
 * Small operations on Qt's maps that hand back new containers and leave their arguments alone,
 * except for clear, which empties the caller's map.
 */
#pragma once

#include <QMap>
#include <QString>

namespace oru::inline util {

/// Chooses among the values of a map.
template <class Item>
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual void setDataField(const QString& field) = 0;
    virtual bool filter(const Item& item) const = 0;
};

/// Operations on QMap and QHash.
class DictionaryUtil {
public:
    static auto getKeys(const auto& map) { return map.keys(); }
    static auto getValues(const auto& map) { return map.values(); }
    static void clear(auto& map) { map.clear(); }
    static auto duplicate(const auto& map) { return map; }

    template <class Map>
    static Map merge(const Map& a, const Map& b, bool firstWins = true)
    {
        // The map inserted last wins a shared key: for a {x: 1} and b {x: 2}, firstWins lays a
        // over b and x is 1.
        Map merged = firstWins ? b : a;
        merged.insert(firstWins ? a : b);
        return merged;
    }

    /// The entries of `a` whose keys `b` does not have.
    template <class Map>
    static Map subtract(Map a, const Map& b)
    {
        for (const auto& key : b.keys())
            a.remove(key);
        return a;
    }

    // Keeps the values that the filter accepts, without their keys. setDataField is not called
    // here, so a filter that needs a field must have it beforehand.
    template <class Map>
    static auto filterValues(const Map& map, const IFilter<typename Map::mapped_type>& filter)
    {
        auto values = map.values();
        values.removeIf([&](const auto& value) { return !filter.filter(value); });
        return values;
    }
};

}
