#pragma once

#include "core/vo/TestResultVo.h"
#include "runtime/events/Signal.h"
#include "touch/swivo/DefaultScrollListItemRenderer.h"

namespace oru::screens {

class ReportListItemRendererSkin;

/// A row of the report list. Its skin draws it and decides its height; its send button is relayed as a signal.
class ReportListItemRenderer final : public touch::DefaultScrollListItemRenderer {
public:
    using DefaultScrollListItemRenderer::DefaultScrollListItemRenderer;

    /// The report of the row, or null for a row without one.
    core::TestResultPtr result() const;
    void updateReportSentStatus(const core::TestResultVo& result);

    double height() const override;
    /// The height follows the skin; setting it is a programming fault.
    void setHeight(double height) override;
    void setData(const touch::Item& data) override;
    void setSelected(bool selected) override;
    void dispose() override;

    /// Passes the row whose send button was tapped.
    Signal<ReportListItemRenderer&> sendReportSignal;

protected:
    void initialize() override;
    void createChildren() override {}
    void updateDisplay() override;
    void invalidateSize() override { updateDisplay(); }
    void invalidateData() override { updateDisplay(); }

private:
    ReportListItemRendererSkin& rowSkin() const;
    void relaySend() { sendReportSignal.dispatch(*this); }
};

}
