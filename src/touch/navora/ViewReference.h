#pragma once

#include "runtime/display/Node.h"
#include "touch/navora/IView.h"

namespace oru::touch {

using ViewClass = std::function<std::shared_ptr<Node>()>;
/// Sets the properties of a view that was made from a class.
using ViewProps = std::function<void(Node&)>;

/// A view as a navigator is given it: the node itself, or a class of which it makes one.
struct ViewSource {
    ViewSource() = default;
    template <std::derived_from<Node> T>
    ViewSource(std::shared_ptr<T> view) : instance(std::move(view))
    {}
    ViewSource(ViewClass viewClass) : viewClass(std::move(viewClass)) {}

    explicit operator bool() const { return instance || viewClass; }

    std::shared_ptr<Node> instance;
    ViewClass viewClass;
};

/// One entry of a navigator's stack.
class ViewReference {
public:
    ViewReference(ViewNavigator& navigator, ViewSource view, ViewProps props, std::any context);

    /// Makes the view anew when it was dropped.
    std::shared_ptr<Node> instance();
    /// Drops the view, unless there is no class or symbol from which to make it again.
    void destroyInstance();
    const std::any& context() const { return _context; }

private:
    ViewNavigator& _navigator;
    ViewSource _view;
    ViewProps _viewProps;
    std::any _context;
};

}
