#pragma once

#include "screens/reports/ReportListItemRenderer.h"
#include "touch/swivo/ScrollList.h"

namespace oru::screens {

/// The list of reports: rows of several parts with a send button each, a long fling, and one signal for every row's
/// send button.
class TestResultScrollList final : public touch::ScrollList {
public:
    using ScrollList::ScrollList;

    /// The row at the selected index, already inside the selection's signals; null when none is selected.
    std::shared_ptr<ReportListItemRenderer> selectedRenderer() const;
    void dispose() override;

    /// Passes the row whose send button was tapped.
    Signal<ReportListItemRenderer&> sendReportSignal;

protected:
    void initialize() override;
    std::shared_ptr<touch::IScrollViewportContext> getDefaultScrollContext() override;
    std::shared_ptr<touch::ITapMediator> getDefaultTapMediator() override;
    Renderer createItemRenderer() override;

private:
    void relaySend(ReportListItemRenderer& row) { sendReportSignal.dispatch(row); }
    void forgetSelection();
};

}
