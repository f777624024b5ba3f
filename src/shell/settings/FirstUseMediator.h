#pragma once

#include "core/notifications/FirstUseNfts.h"
#include "runtime/mvc/Mediator.h"

namespace oru::shell {

/// Asks for the school and a first teacher, with no way back, and removes itself when the panel closes.
class FirstUseMediator final : public Mediator, public core::FirstUseNfts {
public:
    FirstUseMediator();

private:
    void start();
    template <class Form>
    void show();
};

}
