#pragma once

#include "exercise_types/sentence_reordering/TileContainer.h"
#include "runtime/events/MouseEvent.h"

namespace oru::exercise_types {

/// Deals word tiles into one panel, and lets the student tap or drag them into the other and back.
class WordsPanel final : public Container {
public:
    using Tile = TileContainer::Tile;

    /// A tile was put down, and both panels have been laid out.
    static constexpr EventType EVENT_WORD_BLOCK_RELEASED = "EVENT_WORD_BLOCK_RELEASED";

    WordsPanel(std::shared_ptr<TileContainer> unsorted, std::shared_ptr<TileContainer> sorted);

    void setWordfactory(std::function<Tile()> factory) { _wordfactory = std::move(factory); }
    /// What points at the place where a carried tile would go.
    void setArrowView(std::shared_ptr<Node> arrow) { _arrowView = std::move(arrow); }
    void setWords(const QStringList& words);

private:
    enum Overlap { HIT_NO, HIT_BEFORE, HIT_AFTER };

    struct Target {
        Tile tile;
        Overlap side = HIT_NO;
    };

    /// A tile between its press and its release.
    struct Carried {
        Tile tile;
        TileContainer* origin;
        TileContainer* destination;
        /// The tile that followed it.
        Tile originPlace;
        bool hasMoved = false;
    };

    Target scan() const;
    void onPress(const Event& event);
    void onMove(const MouseEvent& event);
    void onRelease();
    void drop(const Carried& carried, const Target& target);

    const std::shared_ptr<TileContainer> _unsorted;
    const std::shared_ptr<TileContainer> _sorted;
    std::function<Tile()> _wordfactory;
    std::shared_ptr<Node> _arrowView = std::make_shared<Container>();
    QList<Tile> _scanOrder;
    std::optional<Carried> _carried;
};

}
