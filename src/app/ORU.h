#pragma once

#include "runtime/display/Container.h"

namespace oru::app {

/// The root of the application. It starts the main core when it reaches the stage, and ends it when it goes.
class ORU final : public Container {
public:
    static constexpr int FRAME_RATE = 60;

    /// With a container, the root adds itself to it.
    static std::shared_ptr<ORU> create(Container* container = nullptr);

    ORU();
    ~ORU() override;

    /// False when a host program has put the root into a container of its own, and looks after the log.
    bool isStandAlone() const;

private:
    void onAddedToStage();

    bool _hasStartedCore = false;
};

}
