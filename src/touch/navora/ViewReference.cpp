/*
 * Builds a stack entry's view on demand and keeps it until destroyInstance() drops it. The next
 * instance() call then builds another, which gets the same context and props again.
 */
#include "touch/navora/ViewReference.h"

#include "runtime/skins/Symbol.h"

namespace oru::touch {

ViewReference::ViewReference(ViewNavigator& navigator, ViewSource view, ViewProps props, std::any context)
    : _navigator(navigator), _view(std::move(view)), _viewProps(std::move(props)), _context(std::move(context))
{
    if (!_view)
        throw IllegalStateError("a navigator needs a view or a view class");
    // A ready-made node with a symbol becomes droppable, as the symbol now serves as its factory.
    if (const auto symbol = _view.instance ? _view.instance->symbol() : nullptr)
        _view.viewClass = [symbol] { return symbol->create<Node>(); };
}

std::shared_ptr<Node> ViewReference::instance()
{
    if (_view.instance)
        return _view.instance;
    _view.instance = _view.viewClass();
    if (auto* view = dynamic_cast<IView*>(_view.instance.get())) {
        view->setNavigator(&_navigator);
        view->setContext(_context);
        view->resize();
    }
    // Runs after resize(), so the props have the last word on the view's properties.
    if (_viewProps)
        _viewProps(*_view.instance);
    return _view.instance;
}

void ViewReference::destroyInstance()
{
    if (!_view.viewClass)
        return;
    if (auto* view = dynamic_cast<IView*>(_view.instance.get()))
        view->setNavigator(nullptr);
    _view.instance = nullptr;
}

}
