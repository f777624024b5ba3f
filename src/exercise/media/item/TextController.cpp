#include "exercise/media/item/TextController.h"

namespace oru::exercise::item {

void TextController::initialize(const QString& value)
{
    _view->setHtmlText(value);
    if (!_isAutoSize)
        return;
    // A single line goes one size further, to keep clear of the edges.
    if (const int size = shrinkToFit(*_view); !_view->multiline() && size > MIN_FONT_SIZE)
        _view->setFontSize(size - 1);
}

}
