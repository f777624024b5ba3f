#include "app/LoadFailurePage.h"

#include "core/constant/EmbedResourse.h"
#include "exercise/media/TextFit.h"
#include "runtime/text/TextField.h"
#include "shell/AppTips.h"

namespace oru::app {
namespace {

// A file in use or one that takes no writes is not damaged, and the school should not look for damage.
std::pair<QString, QString> textsFor(const core::LoadFailure& failure)
{
    using enum core::LoadFailure::Reason;
    using shell::AppTips;
    if (!failure.key.isEmpty())
        return {AppTips::TITLE_LOAD_FAILED, AppTips::ALERT_CONFIG_WRONG_KIND};
    switch (failure.reason) {
    case Busy:
        return {AppTips::TITLE_DATA_BUSY, AppTips::ALERT_DATA_WAITING};
    case NotWritable:
        return {AppTips::TITLE_DATA_NOT_WRITABLE, AppTips::ALERT_DATA_NOT_WRITABLE};
    case Unreadable:
        break;
    }
    return {AppTips::TITLE_LOAD_FAILED, AppTips::ALERT_LOAD_FAILED};
}

}

LoadFailurePage::LoadFailurePage(QSizeF screen, const core::LoadFailure& failure)
{
    setName("loadFailurePage");
    const auto background = core::EmbedResourse::background();
    background->setWidth(screen.width());
    background->setHeight(screen.height());
    addChild(background);

    const auto box = core::EmbedResourse::loadFailureBox();
    const auto file = box->child<TextField>("file");
    file->setText(failure.key.isEmpty() ? failure.file : failure.file + ": " + failure.key);
    // A whole path may be long: smaller type first, and then it wraps.
    if (exercise::shrinkToFit(*file) == exercise::MIN_FONT_SIZE)
        file->setWordWrap(true);
    const auto [title, content] = textsFor(failure);
    box->child<TextField>("title")->setText(title);
    box->child<TextField>("content")->setText(content);
    box->setScale(std::min(background->scaleX(), background->scaleY()));
    box->setPos({(screen.width() - box->width()) / 2, (screen.height() - box->height()) / 2});
    addChild(box);
}

}
