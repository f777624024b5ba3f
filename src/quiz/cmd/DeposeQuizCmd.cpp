/*
 * Takes a run apart: its exercise commands, pending loads, current exercise, stored state and
 * sounds.
 */
#include "quiz/cmd/DeposeQuizCmd.h"

#include "quiz/proxy/AssetsProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/sound/SoundChannel.h"

namespace oru::quiz {

void DeposeQuizCmd::execute(const Notification&)
{
    facade().removeCommand(ActionNtfs::INIT_EXERCISE);
    facade().removeCommand(ActionNtfs::FINISH_EXERCISE);
    proxy<AssetsProxy>(facade())->abandonLoads();
    const auto run = proxy<QuizinfoProxy>(facade());
    // The mediator is registered under the current exercise's form, so the form has to be read
    // before clear().
    facade().removeMediator(run->currentShowForm());
    run->clear();
    facade().removeCommand(ActionNtfs::DEPOSE_QUIZ);
    SoundChannel::stopAll();
}

}
