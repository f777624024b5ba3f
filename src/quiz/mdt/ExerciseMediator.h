#pragma once

#include "runtime/display/Container.h"
#include "runtime/mvc/Mediator.h"
#include "runtime/sound/Sound.h"

namespace oru::quiz {

/// Fits the exercise frame to the screen and slides each exercise into it.
class ExerciseMediator final : public Mediator {
public:
    static constexpr Notice<std::shared_ptr<Container>> SHOW_EXERCISE{"ExerciseMediator_SHOW_EXERCISE"};
    /// The key of the page sound in the asset registry.
    static constexpr auto PAGE_SOUND = "pagesound";

    explicit ExerciseMediator(std::shared_ptr<Container> frame);

    const std::shared_ptr<Container>& frame() const { return _frame; }

private:
    void onRegister() override;
    void fitFrame();
    void show(const std::shared_ptr<Container>& view);

    std::shared_ptr<Container> _frame;
    std::shared_ptr<Node> _background = _frame->child("bg");
    std::shared_ptr<Container> _body = _frame->child<Container>("body");
    std::shared_ptr<Sound> _pageSound;
};

}
