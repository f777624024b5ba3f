#pragma once

#include "exercise/media/TextFit.h"
#include "util/IDestroyable.h"

namespace oru::exercise::item {

/// Shows simple HTML in a text field of the skin, shrunk to fit when asked.
class TextController final : public IDestroyable {
public:
    explicit TextController(std::shared_ptr<TextField> view, bool isAutoSize = false)
        : _view(std::move(view)), _isAutoSize(isAutoSize)
    {}

    void initialize(const QString& value);
    void destroy() override { _view->setText({}); }

    void setVisible(bool visible) { _view->setVisible(visible); }
    void setMouseEnabled(bool enabled) { _view->setMouseEnabled(enabled); }

private:
    const std::shared_ptr<TextField> _view;
    const bool _isAutoSize;
};

}
