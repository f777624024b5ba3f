#pragma once

#include "touch/navora/IViewTransition.h"

namespace oru::touch {

/// Slides the views vertically: a push upwards with `slideUpFirst`, else downwards.
class ViewSlideUpDownTransition final : public IViewTransition {
public:
    explicit ViewSlideUpDownTransition(ViewNavigator& navigator, bool slideUpFirst = true)
        : IViewTransition(navigator, 1s), _slideUpFirst(slideUpFirst)
    {}

    void play(const std::shared_ptr<Node>& hideView, const std::shared_ptr<Node>& showView,
              ViewNavigatorAction action) override;

private:
    bool _slideUpFirst;
};

}
