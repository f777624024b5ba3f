#pragma once

#include "quiz/OruEvent.h"
#include "runtime/display/Container.h"

namespace oru::quiz {

class QuizAppFacade;

/// The quiz as its host sees it: a container that gets ready by itself, plays runs and dispatches OruEvents.
///
/// There is one at a time: another can be made once this one is gone, or from the moment it has reported that it cannot
/// get ready. After a run that failed it stays ready for the next. Directly on the stage it starts a run by itself.
class QuizApp final : public Container {
public:
    QuizApp();
    ~QuizApp() override;

    bool isReady() const { return _isReady; }
    bool isRunAlone() const;

    /// Starts a run at the object's "startLevel". Throws before the quiz is ready. A level that the course lacks is
    /// reported before this returns.
    void startQuiz(const QJsonObject& start);
    /// Whether the course has that level; false before the quiz is ready.
    bool hasLevel(int level) const;
    /// Ends the run, if there is one, without an event.
    void deposeQuiz();
    void adjustApp2Screen();

    /// Set from the start of a run until its first exercise is shown.
    bool initQuizFlag() const { return _initQuizFlag; }
    void setInitQuizFlag(bool flag) { _initQuizFlag = flag; }

    /// Lets the core go for good; on a tablet the application quits.
    void depose();
    void destory() { depose(); }

private:
    friend class AppMediator;

    void onInitialized();
    void reportFailure(const QString& reason);
    void releaseCore();

    std::shared_ptr<QuizAppFacade> _core;
    bool _isReady = false;
    bool _initQuizFlag = false;
};

}
