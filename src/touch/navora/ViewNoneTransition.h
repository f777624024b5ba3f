/*
 * Swaps one view for another within a single call, passing a zero duration to its base as nothing
 * is animated.
 */
#pragma once

#include "touch/navora/IViewTransition.h"

namespace oru::touch {

/// Changes the views at once.
class ViewNoneTransition final : public IViewTransition {
public:
    explicit ViewNoneTransition(ViewNavigator& navigator) : IViewTransition(navigator, 0ms) {}

    void play(const std::shared_ptr<Node>& hideView, const std::shared_ptr<Node>& showView,
              ViewNavigatorAction action) override;
};

}
