#include "core/constant/EmbedResourse.h"

#include "runtime/assets/AssetFile.h"
#include "runtime/skins/SymbolLibrary.h"

namespace oru::core {

std::shared_ptr<Clip> EmbedResourse::create(const QString& symbol)
{
    // Kept out of the class space, where these plain names could hide a skin's own.
    static const auto& library = *new SymbolLibrary(SkinElement::fromPak(readAsset(":/builtin.pak")));
    return library.find(symbol)->create<Clip>();
}

}
