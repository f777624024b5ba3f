/*
 * Holds loaded assets of several kinds in one table shared by the whole program. The preloader
 * writes entries by key, and each typed getter goes through find(), which compares the kind stored
 * with the kind asked for. A getter therefore needs no earlier check, but its caller must expect
 * an empty result.
 */
#pragma once

#include "runtime/display/Artwork.h"
#include "runtime/skins/SymbolLibrary.h"
#include "runtime/sound/Sound.h"

#include <QHash>
#include <QJsonValue>

#include <variant>

namespace oru::inline runtime {

using AssetData = std::variant<QJsonValue, QString, std::shared_ptr<Sound>, std::shared_ptr<const Artwork>,
                               std::shared_ptr<const SymbolLibrary>>;

/// Everything that the preloaders have loaded, by key. A key that holds nothing of the kind gives an empty value.
class AssetRegistry {
public:
    static AssetRegistry& instance();

    // A key that is already present has its data replaced, whatever its kind.
    void add(const QString& key, const AssetData& data) { _assets.insert(key, data); }
    void remove(const QString& key) { _assets.remove(key); }
    // Tells only that the key is taken: for a key holding text this is true, yet sound() gives
    // null.
    bool has(const QString& key) const { return _assets.contains(key); }

    QJsonValue json(const QString& key) const { return find<QJsonValue>(key); }
    QString text(const QString& key) const { return find<QString>(key); }
    std::shared_ptr<Sound> sound(const QString& key) const { return find<std::shared_ptr<Sound>>(key); }
    std::shared_ptr<const Artwork> picture(const QString& key) const
    {
        return find<std::shared_ptr<const Artwork>>(key);
    }
    std::shared_ptr<const SymbolLibrary> library(const QString& key) const
    {
        return find<std::shared_ptr<const SymbolLibrary>>(key);
    }

private:
    template <class T>
    T find(const QString& key) const
    {
        const auto found = _assets.find(key);
        // A missing key and a different kind both give T(): a null pointer, an empty string or a
        // null JSON value.
        return found != _assets.end() && std::holds_alternative<T>(*found) ? std::get<T>(*found) : T();
    }

    QHash<QString, AssetData> _assets;
};

inline AssetRegistry& AssetRegistry::instance()
{
    // Allocated and never destroyed, so it can still be used while other static objects are torn
    // down at exit.
    static auto& registry = *new AssetRegistry;
    return registry;
}

}
