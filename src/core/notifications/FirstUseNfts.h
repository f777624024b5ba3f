/*
 * Names the setup's mediator and its two steps, school and teacher. Neither notice has a body, and
 * both texts begin with the mediator's name, which keeps them apart from other groups.
 */
#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notifications of the first-use setup.
struct FirstUseNfts {
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.FirstUseMediator";

    static constexpr Notice<> SHOW_SCHOOL_SETTING{"com.vexa.learning.oru.mediator.FirstUseMediatorSHOW_SCHOOL_SETTING"};
    static constexpr Notice<> SHOW_TEACHER_SETTING{
        "com.vexa.learning.oru.mediator.FirstUseMediatorSHOW_TEACHER_SETTING"};
};

}
