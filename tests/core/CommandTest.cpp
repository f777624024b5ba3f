/*
 * Sends notifications straight to the facade of a started application and checks what its commands
 * send on, store or do to the host, without a tap.
 */
#include "app_driver/AppDriver.h"
#include "core/notifications/AlertNfts.h"
#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/QuitNfts.h"

namespace oru::test {
namespace {

using namespace core;

TEST(LevelCmd, TellsACompletedTestFromAnAbandonedOne)
{
    AppDriver app;
    app.start();
    const auto& exits = app.hear(AssessmentContainerNfts::EXIT_TEST);
    app.facade().send(InternalNfts::LEVEL_TESTING_QUIT);
    app.facade().send(InternalNfts::LEVEL_TESTING_COMPLETED, {.levelResult = 3});
    // The bodies stand in the order of the sends: quitting gives an empty one, completing gives
    // one with the level.
    EXPECT_FALSE(exits.bodies.at(0));
    EXPECT_EQ(exits.bodies.at(1).value().levelResult, 3);
    EXPECT_THROW(app.facade().send(InternalNfts::LEVEL_TESTING_RESTART), IllegalStateError);
}

TEST(QuitCmd, QuitsOnlyOnceTheQuestionIsAnswered)
{
    AppDriver app;
    app.start();
    const auto& alerts = app.hear(AlertNfts::SHOW_ALERT);
    app.facade().send(QuitNfts::WANT_TO_QUIT);
    EXPECT_FALSE(app.host.hasQuit);
    // Plays the teacher's answer; until then the application must keep running.
    alerts.bodies.at(0).onClose();
    EXPECT_TRUE(app.host.hasQuit);
}

TEST(QuitCmd, CountsEachExitOnTheSettingsRow)
{
    AppDriver app;
    app.start();
    app.facade().send(QuitNfts::EXITING);
    app.facade().send(QuitNfts::EXITING);
    EXPECT_EQ(app.store().appConfig()->usageSinceUpgradeWarning, 2);
}

}
}
