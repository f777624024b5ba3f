#pragma once

#include "runtime/assets/AssetWorker.h"
#include "runtime/skins/LibraryLoader.h"

namespace oru::exercise {

/// The preloader's worker for AssetType::TYPE_EMBED_PAK: a library whose source names a ByteBlock symbol.
class EmbedPakLibWorker final : public AssetWorker {
public:
    void load(const Asset& asset) override;

private:
    void onComplete() { complete(_loader.content()); }

    LibraryLoader _loader;
};

}
