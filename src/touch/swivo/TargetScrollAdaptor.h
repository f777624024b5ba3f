#pragma once

#include "runtime/display/Node.h"
#include "touch/swivo/IDisposable.h"

namespace oru::touch {

class BaseScrollViewportStrategy;

/// Animates a scroll to a given position, covering a fixed share of the remaining way on each frame.
class TargetScrollAdaptor : public Object, public IDisposable {
public:
    /// `coordinate` belongs to the delegate and is moved in place. The target is not held to the scroll limits.
    virtual void scrollToPosition(QPointF target, QPointF& coordinate, Node* content,
                                  BaseScrollViewportStrategy& delegate);
    /// Stops where it is, without a signal.
    virtual void stop();
    void dispose() override;

protected:
    virtual void animate();

    QPointF _targetPosition;
    QPointF* _coordinate = nullptr;
    Weak<Node> _content;
    Weak<BaseScrollViewportStrategy> _delegate;
};

using ITargetScrollAdaptor = TargetScrollAdaptor;

}
