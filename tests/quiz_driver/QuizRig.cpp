/*
 * Puts a quiz into a holder on the stage and gathers what it reports. Events reach `note` through
 * listeners on the quiz, while the results of single exercises come from a mediator registered
 * with the quiz's facade. Both are attached anew whenever `create` replaces the quiz.
 */
#include "quiz_driver/QuizRig.h"

#include "quiz/QuizAppFacade.h"
#include "runtime/mvc/Mediator.h"

namespace oru::test {
namespace {

using quiz::OruEvent;

class ResultRecorder final : public Mediator {
public:
    explicit ResultRecorder(std::vector<exercise::ExerciseResult>& results) : Mediator("ResultRecorder")
    {
        listen(quiz::ActionNtfs::FINISH_EXERCISE,
               {this, [&results](const exercise::ExerciseResult& result) { results.push_back(result); }});
    }
};

}

QuizRig::QuizRig(Device on) : TestApp(on)
{
    stage().addChild(_holder);
}

void QuizRig::create()
{
    if (quiz)
        std::exchange(quiz, nullptr)->removeFromParent();
    quiz = std::make_shared<quiz::QuizApp>();
    _holder->addChild(quiz);
    // The listeners are attached before any time passes, so that ORU_INITIALIZED is noted too.
    for (const EventType type :
         {OruEvent::ORU_INITIALIZED, OruEvent::QUIZ_SHOW, OruEvent::QUIZ_COMPLETE, OruEvent::QUIZ_FAILED})
        quiz->addEventListener(type, {this, &QuizRig::note});
    // Each new quiz gets its own recorder, but all of them fill the same `results`, which is not
    // cleared here.
    quiz::QuizAppFacade::instence()->registerMediator(std::make_shared<ResultRecorder>(results));
}

void QuizRig::open()
{
    create();
    wait();
}

void QuizRig::start(int level)
{
    if (!quiz)
        open();
    quiz->startQuiz({{"startLevel", level}});
}

void QuizRig::show(const QJsonObject& exercise)
{
    course.writePack({exercise});
    start();
    student.waitForExercise();
}

void QuizRig::note(const OruEvent& event)
{
    events.append(event.toString());
    if (event.type() == OruEvent::QUIZ_COMPLETE)
        reports.push_back(std::get<ReportVo>(event.data));
    if (event.type() == OruEvent::QUIZ_FAILED)
        failures.append(std::get<QString>(event.data));
}

}
