#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/Node.h"

namespace oru::inline runtime {

/// A node that owns children and draws them, bottom first, over its own graphics.
class Container : public Node {
public:
    ~Container() override;

    Graphics& graphics() { return _graphics; }

    /// Bottom first. Copy the list before walking it with anything that may change it.
    const std::vector<std::shared_ptr<Node>>& children() const { return _children; }
    int numChildren() const { return int(_children.size()); }
    /// -1 when the node is not a child.
    int childIndex(const Node& child) const;
    /// Whether the node is this container or lies anywhere inside it.
    bool contains(const Node& node) const;

    /// Puts the node on top, taking it from wherever it was.
    void addChild(const std::shared_ptr<Node>& child) { addChildAt(child, numChildren()); }
    void addChildAt(std::shared_ptr<Node> child, int index);
    /// Does nothing when the node is not a child.
    void removeChild(Node& child);

    /// The direct child of that name and kind, or null.
    template <class T = Node>
    std::shared_ptr<T> findChild(const QString& name) const
    {
        return std::dynamic_pointer_cast<T>(childNamed(name));
    }

    /// The direct child of that name and kind. Its absence is a fault of the skin and throws.
    template <class T = Node>
    std::shared_ptr<T> child(const QString& name) const
    {
        auto found = findChild<T>(name);
        if (!found)
            throwMissingChild(name);
        return found;
    }

    /// With this off, the container itself is the target of every hit inside it.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// Switches pointer input for the container and for everything in it.
    void setInputEnabled(bool enabled);

protected:
    QRectF contentBounds() const override;
    void paintContent(const Canvas& canvas) const override;
    /// Paints what lies under the children, the container's own graphics; `under` hides what the children cover.
    virtual void paintUnderChildren(const Canvas& under) const;
    QRegion contentOpaquePixels(const Canvas& canvas) const override;
    Hit hitContent(QPointF point) override;
    QPainterPath outline() const override;

private:
    std::shared_ptr<Node> childNamed(const QString& name) const;
    [[noreturn]] void throwMissingChild(const QString& name) const;
    static void followParentsStage(const std::shared_ptr<Node>& root);

    std::vector<std::shared_ptr<Node>> _children;
    Graphics _graphics{{this, &Container::contentChanged}};
    bool _mouseChildren = true;
};

}
