#pragma once

#include "runtime/display/Container.h"
#include "touch/swivo/ScrollList.h"
#include "touch/swivo/Skin.h"

namespace oru::screens {

/// Frames the report list with the parts of a "reportListSkin" symbol, and shows a scroll bar while the list is
/// scrolled away from its top.
class ReportListPanelSkin final : public touch::Skin {
public:
    static constexpr Millis FADE_TIME = 150ms;

    /// The container holds the symbol under the name "skinview".
    explicit ReportListPanelSkin(std::shared_ptr<Container> skinView);

    void initializeDisplay(int width, int height) override;
    void updateDisplay(int width, int height) override;
    void dispose() override;

private:
    void resize(int width, int height);
    void onScrollStart(const touch::ScrollListEvent& event);
    void onScrollChange(const touch::ScrollListEvent& event);
    void onScrollEnd();
    /// Puts the thumb at a share of the track's free length, or hides the bar at the top.
    void showAt(double share, double freeLength);

    const std::shared_ptr<Container> _skinView;
    const std::shared_ptr<Node> _frame;
    const std::shared_ptr<Container> _listContainer = std::make_shared<Container>();
    const std::shared_ptr<Container> _scrollBar;
    const std::shared_ptr<Node> _track;
    const std::shared_ptr<Node> _thumb;
};

}
