/*
 * Writes a result into the text fields of the row's symbol, shows or hides its send button, and
 * lays one of two background pictures behind them. The pictures are rasterised once and shared,
 * while each skin has its own bitmaps to show them. Button, content and bitmaps are set up at
 * first use and kept, so later updates only change texts and visibility.
 */
#include "screens/reports/ReportListItemRendererSkin.h"

#include "core/mobile/DeviceUtils.h"
#include "core/proxy/MobileNativeFuncProxy.h"
#include "runtime/display/Artwork.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "screens/reports/ReportListItemRenderer.h"
#include "shell/ViewUtils.h"

namespace oru::screens {

using namespace core;
using shell::ViewUtils;

namespace {

/// Rows are drawn from these two pictures, rasterised once per run instead of once per row.
/// They are drawn at the rows' scale, and shown at the inverse of it inside the scaled row.
struct SharedBackgrounds {
    double scale;
    std::shared_ptr<const Artwork> normal;
    std::shared_ptr<const Artwork> selected;
};

std::shared_ptr<const Artwork> rasterise(const QString& symbol, double scale)
{
    return Artwork::fromImage(ViewUtils::createView(symbol)->toImage(scale));
}

const SharedBackgrounds& sharedBackgrounds(double scale)
{
    // Initialised by the first call alone; the scale of later calls is ignored. If the first call
    // passes 2 and a later one 3, the pictures stay at 2, which is why the scale is stored with
    // them.
    static const SharedBackgrounds backgrounds{scale, rasterise("listitem_default_background", scale),
                                               rasterise("listitem_selected_background", scale)};
    return backgrounds;
}

}

ReportListItemRendererSkin::ReportListItemRendererSkin() : SymbolRowSkin("listitem")
{
    const auto device = DeviceUtils::mobileInfoProxy.lock();
    // Without device information the row stays at its design size.
    const double scale = device ? device->scale() : 1;
    ViewUtils::scale(*_symbol, scale);
    // The return value is not needed: the call has the pictures rasterised now, before a row is
    // first drawn.
    sharedBackgrounds(scale);
}

void ReportListItemRendererSkin::updateDisplay(int width, int height)
{
    Skin::updateDisplay(width, height);
    const auto& row = targetAs<ReportListItemRenderer>();
    if (const TestResultPtr result = row.result())
        fill(*result);
    if (!_defaultBackground) {
        const SharedBackgrounds& shared = sharedBackgrounds(_symbol->scaleX());
        _defaultBackground = std::make_shared<Bitmap>(shared.normal);
        _selectedBackground = std::make_shared<Bitmap>(shared.selected);
        for (const auto& background : {_defaultBackground, _selectedBackground}) {
            // Undoes the row's scale for the picture: at scale 2 the bitmap gets 0.5, and 2 * 0.5
            // shows it at the size at which it was rasterised.
            ViewUtils::scale(*background, 1 / shared.scale);
            // Index 0 puts both behind the row's content. Their order between themselves does not
            // matter, as just one is visible at a time.
            _symbol->addChildAt(background, 0);
        }
    }
    showBackground(row.selected());
}

void ReportListItemRendererSkin::updateReportSentStatus(const TestResultVo& result)
{
    // The button is null until the first fill(), which calls this again once it has found it.
    if (_sendButton)
        _sendButton->setVisible(!result.emailed);
}

void ReportListItemRendererSkin::dispose()
{
    _sendReportSignal.removeAll();
    Skin::dispose();
}

void ReportListItemRendererSkin::fill(const TestResultVo& result)
{
    if (!_sendButton) {
        _sendButton = ViewUtils::getButtonById(*_symbol, "sendButton");
        // Added only when the button is first found, so refilling the row does not make one tap
        // count twice.
        _sendButton->addEventListener(MouseEvent::CLICK, {this, [this] { _sendReportSignal.dispatch(); }});
        _content = _symbol->child<Container>("content");
    }
    updateReportSentStatus(result);
    const std::pair<const char*, QString> texts[] = {
        {"studentName", result.studentCName},
        {"startLevel", result.startLevelStr()},
        {"levelResult", result.suggestedLevelShortDescription()},
        {"createdAtStr", result.createdAtStr()},
        {"userName", result.userNameForDisplay()},
    };
    for (const auto& [field, text] : texts)
        ViewUtils::setTextFieldLabel(*_content->child<TextField>(field), text);
}

void ReportListItemRendererSkin::showBackground(bool selected)
{
    _defaultBackground->setVisible(!selected);
    _selectedBackground->setVisible(selected);
}

}
