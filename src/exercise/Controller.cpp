/*
 * Keeps the controllers of each view in one pool, keyed by the view's address, and forwards
 * listener calls to the view. Filed controllers are shared by the pool and hold their view, so the
 * address stays valid as a key until they are removed.
 */
#include "exercise/Controller.h"

#include "runtime/base/Error.h"

namespace oru::exercise {
namespace {

using Filed = std::vector<std::shared_ptr<Controller>>;

std::map<const Container*, Filed>& pool()
{
    // Never deleted, so the pool can still be used while other static objects are being destroyed
    // at exit.
    static auto& controllers = *new std::map<const Container*, Filed>;
    return controllers;
}

}

Controller::Controller(std::shared_ptr<Container> view) : _view(std::move(view))
{
    if (!_view)
        throw Error("should pass a DisplayObject");
}

void Controller::addEventListener(EventType type, const Listener& listener, ListenerOptions options)
{
    _view->addEventListener(type, listener, options);
}

void Controller::removeEventListener(EventType type, const Listener& listener, bool useCapture)
{
    _view->removeEventListener(type, listener, useCapture);
}

void Controller::file(const std::shared_ptr<Controller>& controller)
{
    Filed& filed = pool()[controller->_view.get()];
    // The first controller filed for a view brings the placeholder in ahead of it, unless it is a
    // placeholder itself.
    if (filed.empty() && !dynamic_cast<AutoDestroyController*>(controller.get()))
        filed.push_back(std::make_shared<AutoDestroyController>(controller->_view));
    filed.push_back(controller);
}

void Controller::remove(const Container& view, Filter matches, bool recursive)
{
    // The pool is put right first: a controller's destroy may come back to it.
    auto entry = pool().extract(&view);
    if (!entry)
        return;
    // This local list keeps the controllers, and through them the view, alive until the function
    // returns, even when a destroy drops other references.
    const Filed filed = std::move(entry.mapped());
    for (const auto& controller : filed) {
        if (!matches(controller.get()))
            pool()[&view].push_back(controller);
    }
    for (const auto& controller : filed) {
        if (matches(controller.get()))
            controller->destroy();
    }
    if (!recursive)
        return;
    // The children are copied because destroying a child's controller may take its view out of
    // this container during the loop.
    for (const auto& child : std::vector(view.children())) {
        if (const auto* container = dynamic_cast<const Container*>(child.get()))
            remove(*container, matches, true);
    }
}

}
