#include "quiz/QuizApp.h"
#include "runtime/device/QtHost.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Logger.h"

int main(int argc, char** argv)
{
    using namespace oru;

    Logger::traceToDebugOutput();
    return QtHost::run(argc, argv, "英语水平测试",
                       [](Stage& stage) { stage.addChild(std::make_shared<quiz::QuizApp>()); });
}
