#pragma once

#include "runtime/skins/SkinElement.h"
#include "runtime/skins/Symbol.h"

#include <QHash>

namespace oru::inline runtime {

/// The symbols of one .pak file. They are looked up through the ClassSpace that it was loaded into.
class SymbolLibrary {
public:
    explicit SymbolLibrary(SkinElement skin);

    /// The library's own definition, or null.
    std::shared_ptr<const Symbol> find(const QString& name) const { return _symbols.value(name); }
    QStringList names() const { return _symbols.keys(); }

private:
    QHash<QString, std::shared_ptr<const Symbol>> _symbols;
};

}
