#pragma once

#include "touch/navora/IViewTransition.h"

namespace oru::touch {

/// Slides the views sideways, a push to the left unless reversed, and dispatches the navigator's state events.
class ViewSlideTransition final : public IViewTransition {
public:
    static constexpr Millis DURATION = 700ms;

    explicit ViewSlideTransition(ViewNavigator& navigator, bool reversed = false)
        : IViewTransition(navigator, DURATION), _reversed(reversed)
    {}

    void play(const std::shared_ptr<Node>& hideView, const std::shared_ptr<Node>& showView,
              ViewNavigatorAction action) override;

private:
    bool _reversed;
};

}
