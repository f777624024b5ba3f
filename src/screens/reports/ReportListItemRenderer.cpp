/*
 * Joins a list row to its skin: data and selection changes go on to the skin, which reads the
 * report back through result(), and the row's height is the skin's. The skin must be installed by
 * initialize() before height or display is asked for, because rowSkin() throws when it finds none
 * or one of another type.
 */
#include "screens/reports/ReportListItemRenderer.h"

#include "screens/reports/ReportListItemRendererSkin.h"

namespace oru::screens {

using namespace core;

TestResultPtr ReportListItemRenderer::result() const
{
    // The item's data can hold any type, so the type is tested before the cast; a row with other
    // data counts as one without a report.
    if (!_data || _data->data.type() != typeid(TestResultPtr))
        return nullptr;
    return _data->dataAs<TestResultPtr>();
}

void ReportListItemRenderer::updateReportSentStatus(const TestResultVo& result)
{
    rowSkin().updateReportSentStatus(result);
}

double ReportListItemRenderer::height() const
{
    return rowSkin().height();
}

void ReportListItemRenderer::setHeight(double)
{
    throw IllegalStateError("should not set the height here. should set it via ReportListItemRendererSkin");
}

void ReportListItemRenderer::setData(const touch::Item& data)
{
    DefaultScrollListItemRenderer::setData(data);
    updateDisplay();
}

void ReportListItemRenderer::setSelected(bool selected)
{
    DefaultScrollListItemRenderer::setSelected(selected);
    // Goes straight to the skin, since a new selection changes only the drawing and needs no link
    // to the send signal.
    rowSkin().updateDisplay(int(width()), int(height()));
}

void ReportListItemRenderer::dispose()
{
    // Listeners go first, so a row that is being taken down passes on no more taps.
    sendReportSignal.removeAll();
    DefaultScrollListItemRenderer::dispose();
}

void ReportListItemRenderer::initialize()
{
    updatePadding(0, 0, 0, 0);
    _skinState = touch::BasicStateEnum::NORMAL;
    _enabled = true;
    // The row lets taps through to the list, but its send button takes its own.
    setMouseEnabled(false);
    setMouseChildren(true);
    _orientation = touch::OrientationEnum::VERTICAL;
    installSkin(std::make_shared<ReportListItemRendererSkin>());
}

void ReportListItemRenderer::updateDisplay()
{
    auto& skin = rowSkin();
    skin.updateDisplay(int(width()), int(height()));
    skin.sendReportSignal().add({this, &ReportListItemRenderer::relaySend});
}

ReportListItemRendererSkin& ReportListItemRenderer::rowSkin() const
{
    const auto skin = dynamic_cast<ReportListItemRendererSkin*>(_skin.get());
    if (!skin)
        throw IllegalStateError("a report row needs its own skin");
    return *skin;
}

}
