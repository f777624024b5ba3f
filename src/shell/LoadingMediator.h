#pragma once

#include "core/notifications/LoadingNfts.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "shell/ViewMediator.h"

namespace oru::shell {

/// Dims the screen and swallows every tap while the application waits. Locks do not nest.
class LoadingMediator final : public ViewMediator, public core::LoadingNfts {
public:
    explicit LoadingMediator(std::shared_ptr<Container> layer);

private:
    void onRegister() override { device().centerDisplayObject(*_animation); }
    void showLoading();
    void hideLoading(bool expectsLock);

    const std::shared_ptr<Container> _mask = std::make_shared<Container>();
    const std::shared_ptr<Clip> _animation;
};

}
