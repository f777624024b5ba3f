/*
 * Turns the result of one answer into two calls on the monster service, one for the companion and
 * one for its friends, chosen by one flag.
 */
#pragma once

#include "exercise/ExerciseConstants.h"
#include "exercise/services/MonsterAction.h"
#include "exercise/services/MonsterService.h"

namespace oru::exercise {

/// Has the companion cheer or grieve over one answer.
inline void reactToAnswer(IAppMonsterService& monster, bool right)
{
    monster.playAction(right ? MonsterAction::HAPPY_MINI_HIGH : MonsterAction::SAD_LOW, {{"category", "each"}});
    monster.playNPCAction(right ? AllInOneConstants::MASTER_HAPPY : AllInOneConstants::MASTER_SAD, 1, true);
}

}
