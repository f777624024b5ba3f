/*
 * Turns Qt's widget events into calls on the stage. Mouse and touch both drive the stage's one
 * pointer, and while a finger is tracked mouse events are dropped. Presses from either go through
 * press(), which ends an open text edit first. Painting runs the other way: the stage asks for it,
 * update() schedules it, and the paint event then renders the stage.
 */
#include "runtime/device/Window.h"

#include "runtime/base/Guard.h"
#include "runtime/device/Host.h"
#include "runtime/text/NativeTextInput.h"

#include <QPaintEvent>
#include <QPainter>

namespace oru::inline runtime {

Window::Window(QSize size) : _stage(std::make_shared<Stage>(size, this))
{
    // Qt no longer clears the background before a paint event, so whatever render() leaves out of
    // the rectangle keeps its old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Without tracking, Qt reports moves just while a button is held, and nothing would react to a
    // hovering mouse.
    setMouseTracking(true);
    resize(size);
    _stage->paintRequested.add({_stage.get(), [this] { update(); }});
}

Window::~Window()
{
    // While this is still a whole widget, for the text inputs that float over it.
    _stage.reset();
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        onMouse(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        onTouch(static_cast<QTouchEvent&>(*event));
        return event->isAccepted();
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
        _finger.reset();
        // The stage can be gone here, because the destructor resets it while the widget can still
        // receive events.
        if (_stage)
            _stage->pointer().cancel();
        [[fallthrough]];
    case QEvent::Leave:
        if (_stage)
            _stage->pointer().leave();
        [[fallthrough]];
    default:
        return QWidget::event(event);
    }
}

void Window::onMouse(const QMouseEvent& event)
{
    if (_finger)
        return;
    Pointer& pointer = _stage->pointer();
    // Qt reports the second press of a double click as MouseButtonDblClick. The last branch takes
    // it as an ordinary press, so two quick clicks give two presses.
    if (event.type() == QEvent::MouseMove)
        pointer.move(event.position());
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease)
        pointer.release(event.position());
    else if (event.button() == Qt::LeftButton)
        press(event.position());
    setCursor(pointer.wantsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Window::onTouch(QTouchEvent& event)
{
    // Left unanswered, a touch on an open text input reaches it as a mouse press.
    if (event.type() == QEvent::TouchBegin && childAt(event.points().first().scenePosition().toPoint()))
        return event.ignore();
    event.accept();

    Pointer& pointer = _stage->pointer();
    for (const QEventPoint& point : event.points()) {
        // A second finger is ignored: with finger 0 tracked, a press of finger 1 matches no
        // branch. If finger 0 then lifts, finger 1 stays ignored until it is pressed anew.
        if (point.state() == QEventPoint::Pressed && (!_finger || point.id() == _finger)) {
            _finger = point.id();
            press(point.scenePosition());
        } else if (point.id() == _finger && point.state() == QEventPoint::Released) {
            _finger.reset();
            pointer.release(point.scenePosition());
            // A lifted finger hovers over nothing, unlike a mouse after its button is released.
            pointer.leave();
        } else if (point.id() == _finger && point.state() == QEventPoint::Updated) {
            pointer.move(point.scenePosition());
        }
    }
}

void Window::press(QPointF pos)
{
    // The edit ends first, so that a save button sees everything that was typed.
    if (NativeTextInput* input = NativeTextInput::focused())
        guarded([input] { input->releaseFocus(); });
    _stage->pointer().press(pos);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Back)
        guarded([] { Host::current().pressBackKey(); });
    else
        QWidget::keyPressEvent(event);
}

void Window::paintEvent(QPaintEvent* event)
{
    ++_paintCount;
    QPainter painter(this);
    guarded([&] { _stage->render(painter, event->rect()); });
}

void Window::resizeEvent(QResizeEvent* event)
{
    guarded([&] { _stage->resize(event->size()); });
}

}
