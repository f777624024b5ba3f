#pragma once

#include "runtime/text/TextField.h"

#include <deque>

namespace oru::quiz {

/// A developer's overlay with the frame rate, the memory in use and the size of the display tree.
class StateMonitor final : public TextField {
public:
    StateMonitor();

private:
    void stageChanged() override;
    void onFrame();
    void refresh(Millis elapsed);

    Millis _secondStart{};
    int _frames = 0;
    /// The frames of each of the last sixty seconds.
    std::deque<int> _history;
};

}
