#pragma once

#include "core/notifications/LoadingNfts.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "shell/ViewMediator.h"

namespace oru::shell {

/// Dims the screen and swallows every tap while the application waits. Locks do not nest, and none outlives its wait:
/// a failure of the device that ends a piece of work, an error that ends the work under the lock, or a wait longer
/// than any that the application makes takes the lock off and tells the teacher that the load failed. Data that
/// another program holds for now is told apart: nothing is broken, and the same tap will work again.
class LoadingMediator final : public ViewMediator, public core::LoadingNfts {
public:
    /// Longer than the longest deadline of the requests made under the lock.
    static constexpr Millis LONGEST_WAIT = 45s;

    explicit LoadingMediator(std::shared_ptr<Container> layer);

private:
    void onRegister() override;
    void onRemove() override;
    void showLoading();
    void hideLoading(bool expectsLock);
    void giveUp();
    void onFailedWork(const DeviceError& error);
    void onUncaughtError();
    bool isLocked() const { return _animation->parent() != nullptr; }

    const std::shared_ptr<Container> _mask = std::make_shared<Container>();
    const std::shared_ptr<Clip> _animation;
    Timer _patience;
};

}
