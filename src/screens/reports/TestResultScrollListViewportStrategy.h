#pragma once

#include "touch/swivo/BaseScrollViewportStrategy.h"

namespace oru::screens {

/// A fling that starts at the whole speed of the drag and slows gently, for a long list of reports.
class TestResultScrollListViewportStrategy final : public touch::BaseScrollViewportStrategy {
public:
    static constexpr double DAMP = 0.9;
    static constexpr double VECTOR_MULTIPLIER = 1;

protected:
    void setScrollValues() override
    {
        BaseScrollViewportStrategy::setScrollValues();
        _damp = DAMP;
        _vectorMultiplier = VECTOR_MULTIPLIER;
    }
};

}
