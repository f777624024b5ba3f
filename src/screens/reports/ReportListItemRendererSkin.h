#pragma once

#include "core/vo/TestResultVo.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/events/Signal.h"
#include "touch/swivo/Skin.h"

namespace oru::screens {

/// Draws a row of the report list from the "listitem" symbol, over one of two backgrounds that all rows share.
class ReportListItemRendererSkin final : public touch::Skin {
public:
    ReportListItemRendererSkin();

    /// The height of the row's view, as scaled for the device.
    double height() const { return _view->height(); }
    /// Relays taps on the send button.
    Signal<>& sendReportSignal() { return _sendReportSignal; }
    void updateReportSentStatus(const core::TestResultVo& result);

    void initializeDisplay(int width, int height) override;
    void updateDisplay(int width, int height) override;
    void dispose() override;

private:
    void fill(const core::TestResultVo& result);
    void showBackground(bool selected);

    const std::shared_ptr<Clip> _view;
    std::shared_ptr<Button> _sendButton;
    std::shared_ptr<Container> _content;
    std::shared_ptr<Bitmap> _defaultBackground;
    std::shared_ptr<Bitmap> _selectedBackground;
    Signal<> _sendReportSignal;
};

}
