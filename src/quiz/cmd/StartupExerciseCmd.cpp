/*
 * Turns the current exercise's data into a component wrapped in an ExerciseContentMediator.
 * build() takes the view from the module's skin, creates the component for the form and sets it
 * up; an exception there becomes FAIL_QUIZ with the exercise's place in front. On success the view
 * goes out with SHOW_EXERCISE, and the exercise itself starts later, when its slide-in ends.
 */
#include "quiz/cmd/StartupExerciseCmd.h"

#include "exercise/ExerciseController.h"
#include "exercise/services/ServiceProviderProxy.h"
#include "quiz/mdt/ExerciseContentMediator.h"
#include "quiz/mdt/ExerciseMediator.h"
#include "quiz/proxy/AppCfgProxy.h"
#include "quiz/proxy/AssetsProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("StartupExerciseCmd");

std::shared_ptr<ExerciseContentMediator> build(const exercise::ExerciseData& data, bool showsAnswers)
{
    const QString module = data.config.value("module").toString();
    const auto view = AssetsProxy::getExerciseSkin(module, data.show_form);
    if (!view)
        throw Error("there is no module \"" + module + '"');

    // The factory is not null here, because skinsOf() has refused packs with an unknown form.
    const auto component = AppCfgProxy::getExerciseController(data.show_form)(view);
    if (const auto controller = std::dynamic_pointer_cast<exercise::ExerciseController>(component))
        controller->setSp(std::make_shared<exercise::ServiceProviderProxy>("", view));
    component->set_is_show_answer(showsAnswers);
    if (!component->setup_exercise(data)) {
        // No mediator holds the component yet, so it is destroyed here, after its reason has been
        // copied.
        const QString reason = *component->failure();
        component->destroy();
        throw Error(reason);
    }
    return std::make_shared<ExerciseContentMediator>(data.show_form, component);
}

}

void StartupExerciseCmd::execute(const Notification&)
{
    const auto run = proxy<QuizinfoProxy>(facade());
    const auto data = run->current_exercise_data().value();
    logger.debug("ex data:{0}", data.code);
    std::shared_ptr<ExerciseContentMediator> mediator;
    try {
        mediator = build(data, proxy<AppCfgProxy>(facade())->isShowAnswer());
    } catch (const std::exception& error) {
        send(ActionNtfs::FAIL_QUIZ, run->exercisePlace() + ": " + toText(error));
        return;
    }
    // ExerciseMediator ignores SHOW_EXERCISE unless a mediator is registered under the current
    // form, so this has to come first.
    facade().registerMediator(mediator);
    send(ExerciseMediator::SHOW_EXERCISE, mediator->view());
}

}
