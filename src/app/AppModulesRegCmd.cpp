/*
 * Wires the main core at start-up: each call ties one command class to the notices it answers.
 * AppStartUpCmd runs it first, so that the mappings stand before AppStartupPreloadCmd begins to
 * load and to send.
 */
#include "app/AppModulesRegCmd.h"

#include "app/AppInitSetupCmd.h"
#include "app/AppStartupPreloadCmd.h"
#include "core/controller/LevelCmd.h"
#include "core/controller/QuitCmd.h"
#include "core/controller/ReportCmd.h"
#include "core/controller/SchoolCmd.h"
#include "core/controller/SettingCmd.h"
#include "core/controller/StudentRegistrationCmd.h"
#include "core/controller/TeacherInfoCmd.h"
#include "core/controller/ToolbarCmd.h"
#include "core/controller/VersioningCmd.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/proxy/RemoteDataProxy.h"

namespace oru::app {

using namespace core;

void AppModulesRegCmd::execute(const Notification& notification)
{
    using N = InternalNfts;
    // AppStartUpCmd is also registered for DB_SETUP_DONE; on that second pass nothing may be
    // mapped again, nor the server proxy replaced.
    if (!notification.is(N::APP_STARTUP))
        return;
    map<ToolbarCmd>(ToolbarCmd::LAUNCH_REPORT, ToolbarCmd::LAUNCH_SETTING, ToolbarCmd::LAUNCH_TEST);
    map<AppInitSetupCmd>(N::APP_SETUP);
    map<SchoolCmd>(N::SCHOOL_ADD, N::SCHOOL_UPDATE);
    map<TeacherInfoCmd>(N::TEACHER_CREATE, N::TEACHER_DELETE, N::TEACHER_UPDATE, N::TEACHER_CHANGE_PASSWORD);
    map<StudentRegistrationCmd>(N::UPDATE_STUDENT_INFO, N::SHOW_STUDENT_REGISTRATION_PAGE);
    map<ReportCmd>(N::VIEW_REPORT_LIST, N::UPLOAD_TEST_RESULTS, N::DELIVER_REPORT, N::SEARCH_REPORT,
                   ReportCmd::SAVE_REPORT);
    map<SettingCmd>(N::SHOW_SETTING, N::SAVE_SETTING);
    map<LevelCmd>(N::LEVEL_TESTING_RESTART, N::LEVEL_TESTING_COMPLETED, N::LEVEL_TESTING_QUIT);
    map<VersioningCmd>(N::CHECK_VERSION_SUCCESS, N::CHECK_VERSION_FAILURE, N::CHECK_VERSION);
    // These two bring start-up back to the preload command, after the initial set-up and after the
    // version check; finishSetup later removes the second mapping.
    map<AppStartupPreloadCmd>(AppNfts::INITIAL_SETUP_DONE, N::CHECK_VERSION_DONE);
    map<QuitCmd>(QuitCmd::WANT_TO_QUIT, QuitCmd::QUIT, QuitCmd::EXITING);
    facade().registerProxy(std::make_shared<RemoteDataProxy>());
}

}
