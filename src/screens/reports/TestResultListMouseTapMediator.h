#pragma once

#include "touch/swivo/MouseTapMediator.h"

namespace oru::screens {

/// Takes a tap anywhere inside a row for a tap on the list, except on a button, which has a meaning of its own.
class TestResultListMouseTapMediator final : public touch::MouseTapMediator {
public:
    using MouseTapMediator::MouseTapMediator;

protected:
    bool acceptsTarget(const EventDispatcher& target) const override;
};

}
