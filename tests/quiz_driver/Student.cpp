/*
 * Finds the running exercise through the quiz's facade and proxies, waits until it can be used,
 * and passes it to the answerer for its type. Because it asks the facade afresh each time, it
 * needs no reference to the quiz and copes with one that has been replaced or is gone.
 */
#include "quiz_driver/Student.h"

#include "quiz/consts/ExerciseType.h"
#include "quiz/mdt/ExerciseContentMediator.h"
#include "quiz/proxy/AppCfgProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/tween/Tweener.h"

namespace oru::test {
namespace {

using namespace quiz;

const std::map<QString, void (*)(const Task&)> ANSWERERS = {
    {ExerciseType::APPNAME_MULTIPLE_CHOICE, answerMultipleChoice},
    {ExerciseType::APPNAME_MATCHING, answerWordMatching},
    {ExerciseType::APPNAME_PIC_MATCHING, answerPictureMatching},
    {ExerciseType::APPNAME_SENTENCE_REORDERING, answerSentenceReordering},
    {ExerciseType::APPNAME_LETTER_REORDERING, answerLetterRearranging},
};

template <class T>
std::shared_ptr<T> quizProxy()
{
    const auto* core = QuizAppFacade::instence();
    return core ? proxy<T>(*core) : nullptr;
}

}

std::shared_ptr<Container> Student::page()
{
    const auto run = quizProxy<QuizinfoProxy>();
    const auto mediator =
        run ? QuizAppFacade::instence()->retrieveMediator<ExerciseContentMediator>(run->currentShowForm()) : nullptr;
    return mediator ? mediator->view() : nullptr;
}

exercise::ExerciseData Student::waitForExercise()
{
    _app.waitUntil([] { return page() && page()->mouseEnabled() && !Tweener::isTweening(*page()); });
    return quizProxy<QuizinfoProxy>()->current_exercise_data().value();
}

void Student::answer(bool right)
{
    const auto data = waitForExercise();
    // Holding the page keeps it alive for the answerer and for the comparison below, which also
    // ends the wait when no page follows and `page` gives null.
    const auto answered = page();
    ANSWERERS.at(data.show_form)({_app, data, *answered, right, quizProxy<AppCfgProxy>()->isShowAnswer()});
    _app.waitUntil([&] { return page() != answered; });
}

void Student::playPack(int rightAnswers)
{
    waitForExercise();
    const auto size = quizProxy<QuizinfoProxy>()->exercise_list().size();
    // With 3 right answers in a pack of five, exercises 0 to 2 are answered right, 3 and 4 wrong.
    for (int i = 0; i < size; ++i)
        answer(i < rightAnswers);
}

}
