#pragma once

#include "exercise/IExerciseComponent.h"
#include "runtime/base/Error.h"

namespace oru::exercise {

/// The base of an exercise that dispatches its events on itself rather than on its view.
class AbstractExerciseComponent : public IExerciseComponent {
public:
    explicit AbstractExerciseComponent(std::shared_ptr<Container> view) : _view(std::move(view)) {}

    const std::shared_ptr<Container>& view() const final { return _view; }
    QJsonValue check_answer() override { throw IllegalStateError(NOT_PROVIDED); }
    void show_answer() override { throw IllegalStateError(NOT_PROVIDED); }

private:
    static constexpr auto NOT_PROVIDED = "This method must be implement by subclass.";

    const std::shared_ptr<Container> _view;
};

}
