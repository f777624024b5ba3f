/*
 * Lays a text out as a single line and replaces whatever the target container held. When the line
 * takes in less than the whole text, the text is shortened, given the truncation text and laid out
 * a second time.
 */
#include "touch/swivo/TruncationLabelRenderer.h"

#include "util/ContainerUtil.h"

namespace oru::touch {
namespace {

/// How many characters give way to the truncation text, whatever its length.
constexpr int ROOM = 3;

}

void TruncationLabelRenderer::render(TextElement element, int width, int)
{
    Container* target = _target.get();
    if (!target)
        return;
    ContainerUtil::removeAllChildren(*target);
    element.format.breakOpportunity = ElementFormat::BreakOpportunity::None;
    _block.setContent(element);
    auto line = _block.createTextLine(nullptr, lineWidth(width));
    if (line && line->atomCount() < element.text.size()) {
        // If 10 of 25 characters fit, 7 are kept; if 3 or fewer fit, only the truncation text is
        // left.
        element.text.truncate(std::max(line->atomCount() - ROOM, 0));
        // The cut may fall inside a surrogate pair, and half a pair is not a character.
        if (!element.text.isEmpty() && element.text.back().isHighSurrogate())
            element.text.chop(1);
        element.text += _truncationText;
        _block.setContent(element);
        line = _block.createTextLine(nullptr, lineWidth(width));
    }
    if (!line)
        return;
    line->setY(line->height());
    if (width != 0)
        align(*line, width);
    target->addChild(line);
}

}
