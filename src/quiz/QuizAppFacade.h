#pragma once

#include "quiz/consts/ActionNtfs.h"
#include "runtime/mvc/Facade.h"

namespace oru::quiz {

class QuizApp;

/// The quiz's own notification core. It belongs to the QuizApp.
class QuizAppFacade final : public Facade {
public:
    static constexpr auto PROXY_ASSETS = "PROXY_ASSETS";
    static constexpr auto PROXY_APPCFG = "PROXY_APPCFG";
    static constexpr auto PROXY_QUIZ_DB = "PROXY_QUIZ_DB";
    static constexpr auto PROXY_QUIZ_DATA = "PROXY_QUIZ_DATA";
    static constexpr auto MDT_APP = "APP_MEDIATOR";
    static constexpr auto MDT_EX = "EX_MEDIATOR";
    static constexpr Notice<> CMD_INIT_APP{"CMD_INIT_APP"};

    /// The one core; null while there is none.
    static QuizAppFacade* instence();

    QuizAppFacade();

    void startup(QuizApp& view);
};

/// The core's one proxy of a kind; null until the start-up has registered it.
template <class T>
std::shared_ptr<T> proxy(const Facade& core)
{
    return core.retrieveProxy<T>(T::NAME);
}

}
