#pragma once

#include "core/notifications/ReportSingleViewNfts.h"
#include "core/vo/TestResultVo.h"
#include "runtime/display/Button.h"
#include "shell/ViewMediator.h"

namespace oru::screens {

/// Shows one result as a report: fresh after a test, with a close button, or stored, under the navigation bar.
class ReportSingleViewMediator final : public shell::ViewMediator, public core::ReportSingleViewNfts {
public:
    /// The view is an empty container, which the mediator fills and the tabs push onto their stacks.
    explicit ReportSingleViewMediator(std::shared_ptr<Container> view);

    /// Report-list mode shows a stored report under the navigation bar; the other mode shows the test's result.
    void refreshView(const core::TestResultPtr& result, bool reportListMode);

    bool interestedInReportDeliverStatus() const { return _interestedInReportDeliverStatus; }
    void setInterestedInReportDeliverStatus(bool interested) { _interestedInReportDeliverStatus = interested; }

private:
    void onRegister() override;
    /// The mode is not kept apart: the close button shows exactly in assessment mode.
    bool isReportListMode() const { return !_closeButton->visible(); }
    void fillReport();
    void onSend();
    void showSendOptions();
    void close();
    void leave();
    void onDelivered(const core::TestResults& results);

    core::TestResultPtr _result;
    bool _interestedInReportDeliverStatus = false;
    std::shared_ptr<Clip> _report;
    std::shared_ptr<Button> _sendButton;
    std::shared_ptr<Button> _reSendButton;
    std::shared_ptr<Button> _closeButton;
};

}
