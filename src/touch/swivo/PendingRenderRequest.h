#pragma once

#include "runtime/base/Callback.h"

#include <utility>

namespace oru::touch {

/// One queued update of a component, with its arguments bound in.
struct PendingRenderRequest : Object {
    void execute() { std::exchange(method, {})(); }

    Callback<> method;
};

}
