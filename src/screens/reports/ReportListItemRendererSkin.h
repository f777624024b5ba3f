#pragma once

#include "core/vo/TestResultVo.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/events/Signal.h"
#include "shell/list/SymbolRowSkin.h"

namespace oru::screens {

/// Draws a row of the report list from the "listitem" symbol, over one of two backgrounds that all rows share.
class ReportListItemRendererSkin final : public shell::SymbolRowSkin {
public:
    ReportListItemRendererSkin();

    /// The height of the row's view, as scaled for the device.
    double height() const { return _symbol->height(); }
    /// Relays taps on the send button.
    Signal<>& sendReportSignal() { return _sendReportSignal; }
    void updateReportSentStatus(const core::TestResultVo& result);

    void updateDisplay(int width, int height) override;
    void dispose() override;

private:
    void fill(const core::TestResultVo& result);
    void showBackground(bool selected);

    std::shared_ptr<Button> _sendButton;
    std::shared_ptr<Container> _content;
    std::shared_ptr<Bitmap> _defaultBackground;
    std::shared_ptr<Bitmap> _selectedBackground;
    Signal<> _sendReportSignal;
};

}
