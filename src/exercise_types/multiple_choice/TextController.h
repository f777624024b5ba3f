#pragma once

#include "exercise/media/TextFit.h"

namespace oru::exercise_types::multiple_choice {

/// The text of one option.
class TextController {
public:
    explicit TextController(std::shared_ptr<TextField> view, bool isAutoSize = false)
        : _view(std::move(view)), _isAutoSize(isAutoSize)
    {}

    /// Shows simple HTML, and gives the font size that it ends up with.
    int initialize(const QString& value)
    {
        _view->setHtmlText(value);
        return _isAutoSize ? exercise::shrinkToFit(*_view) : _view->textFormat().size;
    }

    void fontSizeConsistency(int size)
    {
        _view->setWordWrap(true);
        _view->setFontSize(size);
    }

    void destroy() { _view->setText({}); }

private:
    std::shared_ptr<TextField> _view;
    bool _isAutoSize;
};

}
