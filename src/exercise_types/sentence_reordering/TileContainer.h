#pragma once

#include "exercise/media/AutoSizeWordButton.h"

namespace oru::exercise_types {

/// A panel that lays word tiles out in lines. They are not its children but its siblings.
class TileContainer final : public Container {
public:
    using Tile = std::shared_ptr<exercise::AutoSizeWordButton>;

    enum Align { ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT };

    TileContainer(int width, int height);

    void setAlign(Align align) { _align = align; }
    void setHGap(int gap) { _hGap = gap; }
    void setVGap(int gap) { _vGap = gap; }
    /// How many lines the last layout took.
    int lines() const { return _lines; }

    const QList<Tile>& getTileDA() const { return _tiles; }
    int numTiles() const { return int(_tiles.size()); }
    bool containsTile(const Tile& tile) const { return _tiles.contains(tile); }
    /// Null for the last tile, and for one that is not here.
    Tile tileAfter(const Tile& tile) const;
    /// Puts the tile before another, or else at the end.
    void addTileAt(const Tile& tile, const Tile& before = nullptr);
    /// Returns the tile that followed it.
    Tile removeTile(const Tile& tile);
    void layout();

private:
    const int _viewportWidth;
    QList<Tile> _tiles;
    Align _align = ALIGN_LEFT;
    int _hGap = 0;
    int _vGap = 0;
    int _lines = 0;
};

}
