/*
 * Runs the application in a Qt host, with the root added straight to the stage.
 */
#include "app/ORU.h"
#include "runtime/device/QtHost.h"
#include "runtime/display/Stage.h"

int main(int argc, char** argv)
{
    return oru::QtHost::run(argc, argv, "英语水平测试", [](oru::Stage& stage) { oru::app::ORU::create(&stage); });
}
