#include "app/LoadFailurePage.h"

#include "core/constant/EmbedResourse.h"
#include "runtime/text/TextField.h"

namespace oru::app {

LoadFailurePage::LoadFailurePage(QSizeF screen, const QString& fileName)
{
    setName("loadFailurePage");
    const auto background = core::EmbedResourse::background();
    background->setWidth(screen.width());
    background->setHeight(screen.height());
    addChild(background);

    const auto box = core::EmbedResourse::loadFailureBox();
    box->child<TextField>("file")->setText(fileName);
    box->setScale(std::min(background->scaleX(), background->scaleY()));
    box->setPos({(screen.width() - box->width()) / 2, (screen.height() - box->height()) / 2});
    addChild(box);
}

}
