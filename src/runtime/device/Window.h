#pragma once

#include "runtime/display/Stage.h"

#include <QWidget>

class QTouchEvent;

namespace oru::inline runtime {

/// Shows a stage and feeds it the mouse, the first finger and the back key.
class Window final : public QWidget {
public:
    explicit Window(QSize size);
    ~Window() override;

    Stage& stage() const { return *_stage; }
    /// How often the window has been painted.
    int paintCount() const { return _paintCount; }

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void onMouse(const QMouseEvent& event);
    void onTouch(QTouchEvent& event);
    void press(QPointF pos);

    std::shared_ptr<Stage> _stage;
    std::optional<int> _finger;
    int _paintCount = 0;
};

}
