#pragma once

#include "runtime/text/TextField.h"

namespace oru::app {

/// Shows the frame rate and the memory in use, for developers.
class FPSMemCounter final : public TextField {
public:
    FPSMemCounter();

private:
    void stageChanged() override;
    void countFrame();

    Millis _lastUpdate{};
    int _frames = 0;
};

}
