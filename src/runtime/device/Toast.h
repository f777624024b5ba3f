#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/display/Stage.h"

namespace oru::inline runtime {

/// A short message near the bottom of the stage that takes no input and leaves by itself.
class Toast final : public Container {
public:
    /// Replaces a toast that is still showing.
    static void show(Stage& stage, const QString& text, Millis duration);

private:
    Timer _stay;
};

}
