#include "app/LoadFailurePage.h"

#include "core/constant/EmbedResourse.h"
#include "exercise/media/TextFit.h"
#include "runtime/text/TextField.h"
#include "shell/AppTips.h"

namespace oru::app {

LoadFailurePage::LoadFailurePage(QSizeF screen, const core::LoadFailure& failure)
{
    setName("loadFailurePage");
    const auto background = core::EmbedResourse::background();
    background->setWidth(screen.width());
    background->setHeight(screen.height());
    addChild(background);

    const auto box = core::EmbedResourse::loadFailureBox();
    const auto file = box->child<TextField>("file");
    file->setText(failure.file);
    // A whole path may be long: smaller type first, and then it wraps.
    if (exercise::shrinkToFit(*file) == exercise::MIN_FONT_SIZE)
        file->setWordWrap(true);
    if (failure.isBusy) {
        box->child<TextField>("title")->setText(shell::AppTips::TITLE_DATA_BUSY);
        box->child<TextField>("content")->setText(shell::AppTips::ALERT_DATA_BUSY);
    }
    box->setScale(std::min(background->scaleX(), background->scaleY()));
    box->setPos({(screen.width() - box->width()) / 2, (screen.height() - box->height()) / 2});
    addChild(box);
}

}
