/*
 * Maps the names of a skin's children to symbols whose callbacks build them through one shared
 * builder.
 */
#include "runtime/skins/SymbolLibrary.h"

#include "runtime/skins/SymbolBuilder.h"

namespace oru::inline runtime {

SymbolLibrary::SymbolLibrary(SkinElement skin)
{
    const auto builder = std::make_shared<SymbolBuilder>(std::move(skin));
    for (const SkinElement& element : builder->skin().children) {
        const QString name = element.text("symbol");
        // The captured builder owns the skin, so the element reference outlives this constructor.
        _symbols[name] = std::make_shared<Symbol>(name, [builder, &element] { return builder->build(element); });
    }
}

}
