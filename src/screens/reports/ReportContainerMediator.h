#pragma once

#include "core/notifications/ReportContainerNfts.h"
#include "shell/ViewMediator.h"
#include "touch/navora/ViewNavigator.h"

namespace oru::screens {

/// The report tab: a stack of the report list and, above it, the report that was opened.
class ReportContainerMediator final : public shell::ViewMediator, public core::ReportContainerNfts {
public:
    explicit ReportContainerMediator(std::shared_ptr<Container> view);

    /// Back to the list, which is reloaded.
    void restart();

private:
    void onRegister() override;
    void viewReportDetails(const core::TestResultPtr& result);
    void reloadListIfShown();
    void goBack();
    std::shared_ptr<touch::IViewTransition> noAnimation() const;

    const std::shared_ptr<Container> _listContainer = std::make_shared<Container>();
    std::shared_ptr<touch::ViewNavigator> _navigator;
};

}
