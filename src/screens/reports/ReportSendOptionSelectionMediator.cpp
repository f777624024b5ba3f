/*
 * Carries one send request from the question to its outcome. SHOW stores the report, the asker and
 * the mode and puts the panel up as an alert; either button then locks the screen and sends the
 * delivery in the asker's name. Success and failure both lift the lock and end in a message.
 */
#include "screens/reports/ReportSendOptionSelectionMediator.h"

#include "core/notifications/AlertNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LoadingNfts.h"

namespace oru::screens {

using namespace core;
using shell::ViewUtils;

namespace {

constexpr auto FAILURE_TITLE = "发送失败";
constexpr auto OFFLINE_IN_LIST = "网络不可用。请再尝试";
constexpr auto OFFLINE_AFTER_TEST = "请检查网络并重新发送， 或网络正常后历史测试报告中完成发送操作。";
constexpr auto FAILED = "报告发送失败。请再尝试";

}

ReportSendOptionSelectionMediator::ReportSendOptionSelectionMediator()
    : ViewMediator(NAME, ViewUtils::createView("sendReportOptionPanel"))
{
    listen(SHOW, {this, &ReportSendOptionSelectionMediator::onShow});
    listen(InternalNfts::REPORT_DELIVERY_SUCCESS, {this, &ReportSendOptionSelectionMediator::onDelivered});
    listen(InternalNfts::REPORT_DELIVERY_FAILURE, {this, &ReportSendOptionSelectionMediator::onFailed});
}

void ReportSendOptionSelectionMediator::onRegister()
{
    // The two buttons differ only in whether a copy is asked for.
    onButton("userOnly", {this, [this] { deliver(false); }});
    onButton("ccParent", {this, [this] { deliver(true); }});
}

void ReportSendOptionSelectionMediator::onShow(const SendOptionRequest& request, const QString& asker)
{
    // Kept for deliver(), which runs at a later tap; a new request replaces the one before.
    _asker = asker;
    _result = request.testResultVo;
    _reportListMode = request.reportListMode;
    send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_GENERIC, .view = _view});
}

void ReportSendOptionSelectionMediator::deliver(bool doesCcStudent)
{
    // Takes down the panel that onShow() put up before the screen is locked for the sending.
    send(AlertNfts::DROP_VIEW);
    send(LoadingNfts::TYPE_LOCK_SCREEN);
    send(InternalNfts::DELIVER_REPORT, {.testResults = {_result}, .doesCcStudent = doesCcStudent}, _asker);
}

void ReportSendOptionSelectionMediator::onDelivered()
{
    send(LoadingNfts::TYPE_UNLOCK_SCREEN, true);
    send(AlertNfts::SHOW_ALERT,
         {.type = AlertNfts::TYPE_OK, .title = "报告发送", .content = "报告发送成功", .mark = AlertMark::Done});
}

void ReportSendOptionSelectionMediator::onFailed(bool offline)
{
    // Lifts the lock from deliver() first, as the message waits for a tap.
    send(LoadingNfts::TYPE_UNLOCK_SCREEN, true);
    // The mode matters only when offline: a report from the list gets the short hint to retry, one
    // just after a test is also told that it can be sent later from the history. Other failures
    // get the same text in both modes.
    const QString content = !offline ? FAILED : _reportListMode ? OFFLINE_IN_LIST : OFFLINE_AFTER_TEST;
    send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_OK, .title = FAILURE_TITLE, .content = content});
}

}
