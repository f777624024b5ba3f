#pragma once

#include "runtime/skins/SymbolLibrary.h"

#include <vector>

namespace oru::inline runtime {

/// Every symbol that the program and its loaded libraries define. The first definition of a name stays in force.
class ClassSpace {
public:
    static ClassSpace& instance();

    /// Makes a type of the program creatable by name.
    void define(const QString& name, const Symbol::Factory& factory);
    /// Adds the symbols of a .pak file; throws an Error when it is damaged. The same bytes give the same library.
    std::shared_ptr<const SymbolLibrary> load(const QByteArray& pak);
    /// Undoes one load. The symbols go with the last.
    void unload(const SymbolLibrary& library);

    /// Null when nothing defines the name.
    std::shared_ptr<const Symbol> find(const QString& name) const;

    /// A new instance of a symbol; throws when there is none of that name and kind.
    template <class T>
    std::shared_ptr<T> create(const QString& name) const
    {
        const auto symbol = find(name);
        if (!symbol)
            throw Error("no loaded skin defines the symbol \"" + name + '"');
        return symbol->create<T>();
    }

private:
    struct Loaded {
        QByteArray digest;
        std::shared_ptr<const SymbolLibrary> library;
        qint64 loads;
    };

    QHash<QString, std::shared_ptr<const Symbol>> _builtIn;
    std::vector<Loaded> _libraries;
};

}
