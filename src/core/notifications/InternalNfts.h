/*
 * Defines the messages by which screens, commands and proxies work together without knowing one
 * another. A Notice ties a text to the type of its body, so sender and receiver agree on what is
 * carried. Answers travel in two ways: school and teacher requests bring their own callbacks,
 * while registration, search, delivery and version checks are answered by further notices.
 */
#pragma once

#include "core/vo/AppConfigVo.h"
#include "core/vo/AppUpdateVersionVo.h"
#include "core/vo/ReportDeliveryVo.h"
#include "core/vo/SchoolVo.h"
#include "runtime/base/Callback.h"
#include "runtime/mvc/Notification.h"
#include "util/ReportVo.h"

namespace oru::core {

/// Asks to store the school. One of the callbacks is called before the sending returns.
struct SchoolRequest {
    SchoolPtr vo;
    // Called by SchoolCmd when the store reports no errors.
    Callback<> onComplete;
    Callback<const ValidationErrors&> onError;
};

/// Asks to store or delete a teacher. One of the callbacks is called before the sending returns.
struct TeacherRequest {
    // Must be set: TeacherInfoCmd dereferences it to create, delete or change a password.
    UserPtr vo;
    /// Who receives the reports of a deleted teacher.
    UserPtr to;
    // Runs after TeacherInfoCmd has asked the views to refresh.
    Callback<> onComplete;
    // Gets the errors that the store returned; no refresh is sent in that case.
    Callback<const ValidationErrors&> onError;
};

// A macro, because adjacent string literals are joined at compile time: "startup" becomes
// "com.vexa.learning.oru.notifications.InternalNftsstartup". It is undefined below so that it does
// not reach the including files.
#define ORU_INTERNAL "com.vexa.learning.oru.notifications.InternalNfts"

/// The notifications that belong to the main core itself.
struct InternalNfts {
    static constexpr auto NAME = ORU_INTERNAL;

    static constexpr Notice<> APP_STARTUP{ORU_INTERNAL "startup"};
    static constexpr Notice<> APP_SETUP{ORU_INTERNAL "setup"};
    static constexpr Notice<> APP_STARTUP_SUCCESS{ORU_INTERNAL "APP_STARTUP_SUCCESS"};
    static constexpr Notice<> SHOW_FIRST_USE_SETTING{ORU_INTERNAL "SHOW_FIRST_USE_SETTING"};
    static constexpr Notice<> SHOW_ASSEMENT_MAIN_PAGE{ORU_INTERNAL "SHOW_ASSEMENT_MAIN_PAGE"};
    static constexpr Notice<> ASYNCHRONOUS_DB_CONNECTION_ERROR{ORU_INTERNAL "ASYNCHRONOUS_DB_CONNECTION_ERROR"};

    static constexpr Notice<> SHOW_SETTING{ORU_INTERNAL "show_setting"};
    static constexpr Notice<> SHOW_APP_SETTING{ORU_INTERNAL "SHOW_APP_SETTING"};
    // Carries the whole configuration, which SettingCmd passes to the store as it is.
    static constexpr Notice<AppConfigVo> SAVE_SETTING{ORU_INTERNAL "save_setting"};
    static constexpr Notice<SchoolRequest> SCHOOL_ADD{ORU_INTERNAL "SCHOOL_ADD"};
    static constexpr Notice<SchoolRequest> SCHOOL_UPDATE{ORU_INTERNAL "SCHOOL_UPDATE"};
    static constexpr Notice<TeacherRequest> TEACHER_CREATE{ORU_INTERNAL "TEACHER_CREATE"};
    // The one teacher request for which TeacherInfoCmd reads `to`.
    static constexpr Notice<TeacherRequest> TEACHER_DELETE{ORU_INTERNAL "TEACHER_DELETE"};
    // Leaves the password alone; that takes TEACHER_CHANGE_PASSWORD.
    static constexpr Notice<TeacherRequest> TEACHER_UPDATE{ORU_INTERNAL "TEACHER_UPDATE"};
    // The text says USER where the constant says TEACHER, so refer to the constant and do not
    // spell out the text.
    static constexpr Notice<TeacherRequest> TEACHER_CHANGE_PASSWORD{ORU_INTERNAL "USER_CHANGE_PASSWORD"};

    static constexpr Notice<> SHOW_LEVEL_SELECTION_PAGE{ORU_INTERNAL "show_level_selection_page"};
    /// The start level.
    static constexpr Notice<int> SHOW_ASSESSMENT_PAGE{ORU_INTERNAL "show_assessment_page"};
    static constexpr Notice<ReportVo> LEVEL_TESTING_COMPLETED{ORU_INTERNAL "LEVEL_TESTING_COMPLETED"};
    static constexpr Notice<> LEVEL_TESTING_QUIT{ORU_INTERNAL "LEVEL_TESTING_QUIT"};
    static constexpr Notice<> LEVEL_TESTING_RESTART{ORU_INTERNAL ORU_INTERNAL "LEVEL_TESTING_RESTART"};
    static constexpr Notice<ReportVo> VIEW_SINGLE_REPORT{ORU_INTERNAL "view_single_report"};
    static constexpr Notice<> SHOW_STUDENT_REGISTRATION_PAGE{ORU_INTERNAL "show_student_registration_page"};
    // Asks for a check of the details; StudentRegistrationCmd stores nothing.
    static constexpr Notice<StudentPtr> UPDATE_STUDENT_INFO{ORU_INTERNAL "update_student_info"};
    // Carries the same student object that was checked.
    static constexpr Notice<StudentPtr> STUDENT_REGISTRATION_SUCCESS{ORU_INTERNAL "student_registration_success"};
    // Carries what the student's own validation found.
    static constexpr Notice<ValidationErrors> STUDENT_REGISTRATION_FAILURE{ORU_INTERNAL "student_registration_failure"};

    // ReportCmd answers this with a switch of the main view.
    static constexpr Notice<> VIEW_REPORT_LIST{ORU_INTERNAL "view_report"};
    // The text is looked up as a student's name.
    static constexpr Notice<QString> SEARCH_REPORT{ORU_INTERNAL "SEARCH_REPORT"};
    static constexpr Notice<TestResults> SEARCH_REPORT_RESULT{ORU_INTERNAL "SEARCH_REPORT_RESULT"};
    static constexpr Notice<> UPLOAD_TEST_RESULTS{ORU_INTERNAL "UPLOAD_TEST_RESULTS"};
    /// Its type is the asking mediator's name, and comes back with the answer.
    static constexpr Notice<ReportDeliveryVo> DELIVER_REPORT{ORU_INTERNAL "DELIVER_REPORT"};
    static constexpr Notice<TestResults> REPORT_DELIVERY_SUCCESS{ORU_INTERNAL "REPORT_DELIVERY_SUCCESS"};
    /// True when there was no network.
    static constexpr Notice<bool> REPORT_DELIVERY_FAILURE{ORU_INTERNAL "REPORT_DELIVERY_FAILURE"};

    // Its flags decide whether the screen is locked and which popups may appear.
    static constexpr Notice<AppUpdateVersionVo> CHECK_VERSION{ORU_INTERNAL "CHECK_VERSION"};
    // Does not mean that there is an update: hasUpdate in the body tells.
    static constexpr Notice<AppUpdateVersionVo> CHECK_VERSION_SUCCESS{ORU_INTERNAL "CHECK_VERSION_SUCCESS"};
    // Ends in an alert only if the body's showErrorPopup is set.
    static constexpr Notice<AppUpdateVersionVo> CHECK_VERSION_FAILURE{ORU_INTERNAL "CHECK_VERSION_FAILURE"};
    static constexpr Notice<> CHECK_VERSION_HAS_UPDATE{ORU_INTERNAL "CHECK_VERSION_HAS_UPDATE"};
    // Carries no outcome. A listener that needs to know about an update must have noted
    // CHECK_VERSION_HAS_UPDATE, which comes before it.
    static constexpr Notice<> CHECK_VERSION_DONE{ORU_INTERNAL "CHECK_VERSION_DONE"};
};

#undef ORU_INTERNAL

}
