#include "touch/swivo/MultilineLabelRenderer.h"

#include "util/ContainerUtil.h"

namespace oru::touch {

void MultilineLabelRenderer::render(TextElement element, int width, int height)
{
    Container* target = _target.get();
    if (!target)
        return;
    ContainerUtil::removeAllChildren(*target);
    element.format.breakOpportunity = ElementFormat::BreakOpportunity::Auto;
    _block.setContent(std::move(element));

    int y = 0;
    int widest = 0;
    for (std::shared_ptr<TextLine> line; (line = _block.createTextLine(line.get(), lineWidth(width)));) {
        y = int(y + line->textHeight());
        if (height != 0 && y > height)
            break;
        line->setY(y);
        y = int(y + line->descent());
        target->addChild(line);
        widest = std::max(widest, int(line->width()));
    }
    for (const auto& line : target->children())
        align(static_cast<TextLine&>(*line), widest);
}

}
