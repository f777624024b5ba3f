#pragma once

#include "exercise/IExerciseComponent.h"
#include "exercise/services/ServiceProviderProxy.h"

namespace oru::exercise {

/// An exercise that goes from question to question and can reach the host's services.
class ILearningExerciseController : public IExerciseComponent {
public:
    virtual const std::shared_ptr<IAppServiceProviderProxy>& sp() const = 0;
    virtual void setSp(std::shared_ptr<IAppServiceProviderProxy> provider) = 0;

    /// Called when the try-again clip has ended.
    virtual void finishTryAgain() = 0;
    virtual void showNextQuestion() = 0;
    virtual void startExercise() = 0;
    virtual QJsonValue checkAnswer() = 0;
    virtual void showAnswer() = 0;
};

}
