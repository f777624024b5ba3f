#pragma once

#include "core/notifications/StartupNfts.h"
#include "runtime/display/Container.h"

namespace oru::app {

/// Covers the screen and names the file without which start-up cannot go on, or for which it waits. It needs no skin
/// and no configuration.
class LoadFailurePage final : public Container {
public:
    LoadFailurePage(QSizeF screen, const core::LoadFailure& failure);
};

}
