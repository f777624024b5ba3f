/*
 * Keeps a list of children in paint order, in step with their parent links and stage pointers.
 * addChildAt() and removeChild() change the list and the link first; followParentsStage() then
 * carries the stage through the subtree and sends the events, so handlers can run before either
 * call returns. Painting, hit testing, bounds and outline combine the children with the
 * container's own graphics, which lie beneath them: painting goes from back to front, hit testing
 * from front to back.
 */
#include "runtime/display/Container.h"

#include "runtime/base/Error.h"
#include "runtime/skins/Symbol.h"

namespace oru::inline runtime {
namespace {

void collectTree(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Node>>& nodes)
{
    // Parents come before their children, and the list's shared pointers keep nodes alive while
    // handlers take the tree apart.
    nodes.push_back(node);
    if (const auto* container = dynamic_cast<const Container*>(node.get())) {
        for (const auto& child : container->children())
            collectTree(child, nodes);
    }
}

}

Container::~Container()
{
    // Children that are still held elsewhere outlive the container and would keep a dangling
    // parent pointer.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

int Container::childIndex(const Node& child) const
{
    const auto found = std::ranges::find(_children, &child, &std::shared_ptr<Node>::get);
    return found == _children.end() ? -1 : int(found - _children.begin());
}

bool Container::contains(const Node& node) const
{
    // Climbs from the node towards the root, so the cost is the depth and not the size of the
    // tree. A container counts as containing itself, which stops it from being added to itself.
    return &node == this || (node._parent && contains(*node._parent));
}

// The copy of the pointer keeps the child alive while it leaves its old parent.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Container::addChildAt(std::shared_ptr<Node> child, int index)
{
    const auto* subtree = dynamic_cast<const Container*>(child.get());
    if (!child || (subtree && subtree->contains(*this)))
        throw IllegalStateError("a child must exist and must not hold its parent");

    // A removal handler may let go of the last other pointer to this container.
    const auto alive = keepAlive();
    // A handler of the removal may put the child somewhere else again.
    while (child->_parent && child->_parent != this)
        child->removeFromParent();
    // Adding a child that is already here moves it, and the index counts without it: in [a, b, c],
    // adding a at 2 leaves [b, c], then gives [b, c, a].
    std::erase(_children, child);
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    child->placementChanged();
    followParentsStage(child);
}

void Container::removeChild(Node& child)
{
    const int index = childIndex(child);
    if (index < 0)
        return;
    // The list may hold the last pointer to the child, which has to survive the erase and the
    // events that follow.
    const auto removed = _children[index];
    // The parent link must still be there for this call, just as addChildAt() sets the link before
    // making it.
    removed->placementChanged();
    _children.erase(_children.begin() + index);
    removed->_parent = nullptr;
    followParentsStage(removed);
}

// The whole subtree changes first and hears of it afterwards, so every handler sees a settled tree.
void Container::followParentsStage(const std::shared_ptr<Node>& root)
{
    Stage* const stage = root->_parent ? root->_parent->_stage : nullptr;
    // A move within one stage, or between parents that are both off it, ends here without events.
    if (root->_stage == stage)
        return;
    std::vector<std::shared_ptr<Node>> nodes;
    collectTree(root, nodes);
    for (const auto& node : nodes) {
        node->stopDrag();
        node->_stage = stage;
        node->stageChanged();
    }
    for (const auto& node : nodes) {
        // An earlier handler may have moved this node on. If it was taken off the stage again, it
        // has already had its removal event, and a late ADDED_TO_STAGE would mislead its
        // listeners.
        if (node->_stage == stage)
            node->dispatchEvent(Event(stage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
    }
}

void Container::setInputEnabled(bool enabled)
{
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

std::shared_ptr<Node> Container::childNamed(const QString& name) const
{
    // Looks at direct children, and the rearmost wins when two share a name.
    const auto found = std::ranges::find(_children, name, &Node::name);
    return found == _children.end() ? nullptr : *found;
}

void Container::throwMissingChild(const QString& name) const
{
    throw Error(QString("\"%1\" has no child \"%2\" of the kind expected")
                    .arg(symbol() ? symbol()->name() : this->name(), name));
}

QRectF Container::contentBounds() const
{
    QRectF bounds = _graphics.bounds();
    for (const auto& child : _children) {
        // A child that is absent from the current frame does not stretch the bounds.
        if (child->_onCurrentFrame)
            bounds |= child->toParent().mapRect(child->localBounds());
    }
    return bounds;
}

void Container::paintContent(const Canvas& canvas) const
{
    // Whatever lies under the opaque pixels of a child would only be painted over.
    QVarLengthArray<QRegion, 32> hiddenUnder(numChildren());
    QRegion hidden = canvas.hidden;
    // Collects cover from the front: with a, b and c from back to front, c gets what was hidden
    // already, b also gets c's opaque pixels, and a gets those of b and c. The second loop then
    // paints from the back with these regions.
    for (int child = numChildren() - 1; child >= 0; --child) {
        hiddenUnder[child] = hidden;
        hidden += _children[child]->opaquePixels(canvas);
    }
    Canvas under = canvas;
    under.hidden = hidden;
    paintUnderChildren(under);
    for (int child = 0; child < numChildren(); ++child) {
        under.hidden = hiddenUnder[child];
        _children[child]->paint(under);
    }
}

void Container::paintUnderChildren(const Canvas& under) const
{
    if (!under.hides(under.toDevice.mapRect(_graphics.bounds())))
        _graphics.paint(under);
}

QRegion Container::contentOpaquePixels(const Canvas& canvas) const
{
    // The container's own graphics are not counted. Reporting too little merely costs some
    // painting, whereas reporting too much would leave holes.
    QRegion opaque;
    for (const auto& child : _children)
        opaque += child->opaquePixels(canvas);
    return opaque;
}

Node::Hit Container::hitContent(QPointF point)
{
    bool isHit = false;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Hit hit = (*child)->hitTest(point);
        if (hit.kind == Hit::Nothing)
            continue;
        // A container that shields its children answers for them, and one that takes the mouse
        // itself answers for a child that is mere drawing.
        if (!_mouseChildren || (hit.kind == Hit::Drawing && mouseEnabled()))
            return hitOnSelf();
        if (hit.kind == Hit::Target)
            return hit;
        // A drawing in a container that does not take the mouse does not end the search, because a
        // sibling further back may still offer a target.
        isHit = true;
    }
    return isHit || _graphics.contains(point) ? hitOnSelf() : Hit{};
}

QPainterPath Container::outline() const
{
    QPainterPath path = _graphics.outline();
    // Each level maps its children into its own coordinates, so nested outlines arrive here
    // already expressed in the child's.
    for (const auto& child : _children)
        path |= child->toParent().map(child->outline());
    return path;
}

}
