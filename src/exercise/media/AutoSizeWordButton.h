#pragma once

#include "runtime/display/Button.h"
#include "runtime/text/TextField.h"

namespace oru::exercise {

/// A word tile whose width follows its label.
class AutoSizeWordButton : public Container {
public:
    static inline const TextFormat textformat{.size = 26, .bold = true, .align = TextAlign::Center};

    explicit AutoSizeWordButton(std::shared_ptr<Button> skin);

    const QString& label() const { return _label->text(); }
    void setLabel(const QString& text);
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool on);
    void setPadding(int padding);
    /// The width below which the tile does not shrink, however short its label.
    void setLeastWidth(double width);
    /// The format of labels that are set from now on.
    void setTextFormat(const TextFormat& format);
    /// Sizes the tile to its label, unless `autoSize` is off.
    void draw();

private:
    const std::shared_ptr<Button> _skin;
    const std::shared_ptr<TextField> _label = std::make_shared<TextField>();
    int _letterWidth = 0;
    int _padding = 2;
    double _leastWidth = 0;
    bool _autoSize = true;
};

}
