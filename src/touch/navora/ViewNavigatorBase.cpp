/*
 * Keeps the stack of views and carries out its changes. Pushing and replacing meet in push(), and
 * the three kinds of pop in popTo(). Both ask the listeners through mayChange(), then alter the
 * stack, and then let play() run the transition. A call that is refused, or finds nothing to pop
 * or replace, returns null.
 */
#include "touch/navora/ViewNavigatorBase.h"

#include "touch/navora/ViewNavigator.h"
#include "touch/navora/ViewNoneTransition.h"
#include "touch/navora/ViewSlideTransition.h"

namespace oru::touch {

using enum ViewNavigatorAction;
using View = ViewNavigatorBase::View;

// Runs while the ViewNavigator is still being built: its Container part is ready, but its own
// members are not, so nothing here may ask for its size.
ViewNavigatorBase::ViewNavigatorBase(ViewNavigator& navigator)
    : _navigator(navigator), _firstViewTransition(std::make_shared<ViewNoneTransition>(navigator)),
      _defaultTransition(std::make_shared<ViewSlideTransition>(navigator)),
      _transitionDuration(ViewSlideTransition::DURATION)
{}

View ViewNavigatorBase::pushView(ViewSource view, ViewProps props, std::any context, Transition transition)
{
    return push(PUSH,
                std::make_shared<ViewReference>(_navigator, std::move(view), std::move(props), std::move(context)),
                std::move(transition));
}

View ViewNavigatorBase::popView(Transition transition)
{
    return _stack.empty() ? nullptr : popTo(POP, length() - 1, std::move(transition));
}

View ViewNavigatorBase::popToFirstView(Transition transition)
{
    return length() < 2 ? nullptr : popTo(POP_TO_FIRST, 1, std::move(transition));
}

View ViewNavigatorBase::popAll(Transition transition)
{
    return _stack.empty() ? nullptr : popTo(POP_ALL, 0, std::move(transition));
}

View ViewNavigatorBase::replaceView(ViewSource view, ViewProps props, std::any context, Transition transition)
{
    if (_stack.empty())
        return nullptr;
    return push(REPLACE,
                std::make_shared<ViewReference>(_navigator, std::move(view), std::move(props), std::move(context)),
                std::move(transition));
}

void ViewNavigatorBase::setTransitionDuration(Millis duration)
{
    _transitionDuration = duration;
    // Reaches the default transition alone; one passed in with a call keeps its own duration.
    _defaultTransition->setTransitionDuration(duration);
}

View ViewNavigatorBase::push(ViewNavigatorAction action, const Entry& entry, Transition transition)
{
    // A listener may let go of the navigator, whose members are still needed until the end.
    const auto alive = _navigator.keepAlive();
    View view = entry->instance();
    if (!mayChange(action, view))
        return nullptr;
    // Read after the listeners have run, as they may have changed the stack. Replacing with C on
    // [A, B] hides B and leaves [A, C]; pushing C leaves [A, B, C].
    const Entry hidden = _stack.empty() ? nullptr : _stack.back();
    if (hidden && action == REPLACE)
        _stack.pop_back();
    _stack.push_back(entry);
    play(std::move(transition), hidden, view, PUSH);
    return view;
}

View ViewNavigatorBase::popTo(ViewNavigatorAction action, int newLength, Transition transition)
{
    const auto alive = _navigator.keepAlive();
    // A listener may itself have popped that far.
    if (!mayChange(action, newLength > 0 ? _stack[newLength - 1]->instance() : nullptr) || length() <= newLength)
        return nullptr;
    // Only the top view takes part in the transition. Going from [A, B, C] to the first view plays
    // C against A, and B is dropped unseen.
    const Entry popped = _stack.back();
    View view = popped->instance();
    _stack.resize(newLength);

    const auto* leaving = dynamic_cast<IView*>(view.get());
    // Taken before play(), which may destroy the instance of the popped view.
    _poppedViewContext = popped->context();
    _poppedViewReturnedObject = leaving ? leaving->viewReturnObject() : std::any();
    // While covered, the view got no resize() from the navigator, so it catches up before it is
    // shown.
    if (auto* uncovered = dynamic_cast<IView*>(currentView().get()))
        uncovered->resize();
    play(std::move(transition), popped, currentView(), POP);
    return view;
}

bool ViewNavigatorBase::mayChange(ViewNavigatorAction action, const View& newView)
{
    return _navigator.dispatchEvent(
        ViewNavigatorEvent(ViewNavigatorEvent::VIEW_CHANGING, action, currentView(), newView));
}

void ViewNavigatorBase::play(Transition transition, const Entry& hidden, const View& shown, ViewNavigatorAction action)
{
    if (!transition)
        transition = _defaultTransition;
    const View hiddenView = hidden ? hidden->instance() : nullptr;
    transition->play(hiddenView, shown, action);
    // Done after the transition has been given the view. An entry whose view is no IView has no
    // policy and keeps its instance.
    const auto* view = dynamic_cast<IView*>(hiddenView.get());
    if (view && view->destructionPolicy() == ViewDestructionPolicy::AUTO)
        hidden->destroyInstance();
}

}
