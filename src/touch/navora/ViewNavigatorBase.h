#pragma once

#include "touch/navora/IViewTransition.h"
#include "touch/navora/ViewReference.h"

namespace oru::touch {

/// The stack of a ViewNavigator. An operation returns the view that it pushed or took off the top, or null when it
/// had nothing to act on or was cancelled. Without a transition it plays the default one.
class ViewNavigatorBase {
public:
    using View = std::shared_ptr<Node>;
    using Transition = std::shared_ptr<IViewTransition>;

    View pushView(ViewSource view, ViewProps props = {}, std::any context = {}, Transition transition = {});
    View popView(Transition transition = {});
    View popToFirstView(Transition transition = {});
    View popAll(Transition transition = {});
    View replaceView(ViewSource view, ViewProps props = {}, std::any context = {}, Transition transition = {});

    int length() const { return int(_stack.size()); }
    /// Changes at once, before anything has moved.
    View currentView() const { return _stack.empty() ? nullptr : _stack.back()->instance(); }

    /// The first view is pushed when the navigator first joins the stage.
    const ViewSource& firstView() const { return _firstView; }
    void setFirstView(ViewSource view) { _firstView = std::move(view); }
    const ViewProps& firstViewProps() const { return _firstViewProps; }
    void setFirstViewProps(ViewProps props) { _firstViewProps = std::move(props); }
    const std::any& firstViewContext() const { return _firstViewContext; }
    void setFirstViewContext(std::any context) { _firstViewContext = std::move(context); }
    const Transition& firstViewTransition() const { return _firstViewTransition; }
    void setFirstViewTransition(Transition transition) { _firstViewTransition = std::move(transition); }

    Millis transitionDuration() const { return _transitionDuration; }
    /// Goes to the present default transition only.
    void setTransitionDuration(Millis duration);
    const Transition& defaultTransition() const { return _defaultTransition; }
    void setDefaultTransition(Transition transition) { _defaultTransition = std::move(transition); }

    const std::any& poppedViewContext() const { return _poppedViewContext; }
    const std::any& poppedViewReturnedObject() const { return _poppedViewReturnedObject; }

protected:
    explicit ViewNavigatorBase(ViewNavigator& navigator);

private:
    using Entry = std::shared_ptr<ViewReference>;

    View push(ViewNavigatorAction action, const Entry& entry, Transition transition);
    View popTo(ViewNavigatorAction action, int newLength, Transition transition);
    bool mayChange(ViewNavigatorAction action, const View& newView);
    void play(Transition transition, const Entry& hidden, const View& shown, ViewNavigatorAction action);

    ViewNavigator& _navigator;
    std::vector<Entry> _stack;
    ViewSource _firstView;
    ViewProps _firstViewProps;
    std::any _firstViewContext;
    Transition _firstViewTransition;
    Transition _defaultTransition;
    Millis _transitionDuration;
    std::any _poppedViewContext;
    std::any _poppedViewReturnedObject;
};

}
