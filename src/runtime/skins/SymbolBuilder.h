#pragma once

#include "runtime/display/Artwork.h"
#include "runtime/display/Container.h"
#include "runtime/display/Timeline.h"
#include "runtime/skins/SkinElement.h"
#include "runtime/sound/Pcm.h"

namespace oru::inline runtime {

/// Makes nodes and sounds from the elements of one skin. Pictures, timelines and samples are decoded on first
/// use and shared by every instance.
class SymbolBuilder {
public:
    explicit SymbolBuilder(SkinElement skin) : _skin(std::move(skin)) {}

    const SkinElement& skin() const { return _skin; }
    /// Throws an Error when the element cannot be built.
    std::shared_ptr<Object> build(const SkinElement& element);

private:
    std::shared_ptr<Node> buildNode(const SkinElement& element);
    std::shared_ptr<Node> buildClip(const SkinElement& element);
    std::shared_ptr<Node> buildButton(const SkinElement& element);
    std::shared_ptr<const Artwork> artworkOf(const SkinElement& element);

    const SkinElement _skin;
    QHash<QByteArray, std::shared_ptr<const Artwork>> _artworks;
    QHash<const SkinElement*, std::shared_ptr<const Timeline>> _timelines;
    QHash<const SkinElement*, Pcm> _sounds;
};

}
