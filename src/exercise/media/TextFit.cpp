#include "exercise/media/TextFit.h"

namespace oru::exercise {
namespace {

bool fits(const TextField& field)
{
    return field.multiline() ? field.numVisibleLines() >= field.numLines()
                             : field.textWidth() + 2 * TextField::GUTTER <= field.localBounds().width();
}

}

int shrinkToFit(TextField& field)
{
    field.setWordWrap(field.multiline());
    int size = field.textFormat().size;
    while (size > MIN_FONT_SIZE && !fits(field))
        field.setFontSize(--size);
    return size;
}

}
