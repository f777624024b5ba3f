#pragma once

#include "core/notifications/ReportSendOptionNfts.h"
#include "shell/ViewMediator.h"

namespace oru::screens {

/// Asks whether the parent gets a copy, sends the report, and tells how the sending went.
class ReportSendOptionSelectionMediator final : public shell::ViewMediator, public core::ReportSendOptionNfts {
public:
    ReportSendOptionSelectionMediator();

private:
    void onRegister() override;
    void onShow(const core::SendOptionRequest& request, const QString& asker);
    void deliver(bool doesCcStudent);
    void onDelivered();
    void onFailed(bool offline);

    core::TestResultPtr _result;
    QString _asker;
    bool _reportListMode = true;
};

}
