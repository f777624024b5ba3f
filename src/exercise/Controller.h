#pragma once

#include "exercise/IController.h"
#include "runtime/display/Container.h"

namespace oru::exercise {

/// Drives one view, and stands in for it as an event source: listeners and events go to the view.
class Controller : public virtual IController {
public:
    static constexpr EventType EVENT_GAME = "game";
    static constexpr EventType EVENT_REPORT = "report";
    static constexpr EventType EVENT_REVIEW_INSTRUCTION = "review_instruction";

    /// Builds a controller and files it in the view's pool, which keeps both alive until they are removed.
    template <std::derived_from<Controller> T, class View, class... Args>
    static std::shared_ptr<T> addController(const std::shared_ptr<View>& view, Args&&... args)
    {
        auto controller = std::make_shared<T>(view, std::forward<Args>(args)...);
        file(controller);
        return controller;
    }

    /// Destroys the view's filed controllers of that class, by default all of them.
    template <std::derived_from<Controller> T = Controller>
    static void removeController(const Container& view, bool recursive = false)
    {
        remove(
            view, [](const Controller* filed) { return dynamic_cast<const T*>(filed) != nullptr; }, recursive);
    }

    /// Throws when there is no view.
    explicit Controller(std::shared_ptr<Container> view);

    void destroy() override {}

    void addEventListener(EventType type, const Listener& listener, ListenerOptions options = {}) final;
    void removeEventListener(EventType type, const Listener& listener, bool useCapture = false) final;
    bool hasEventListener(EventType type) const final { return _view->hasEventListener(type); }
    bool willTrigger(EventType type) const final { return _view->willTrigger(type); }
    bool dispatchEvent(Event& event) final { return _view->dispatchEvent(event); }
    using EventDispatcher::dispatchEvent;

protected:
    const std::shared_ptr<Container> _view;

private:
    using Filter = bool (*)(const Controller*);

    static void file(const std::shared_ptr<Controller>& controller);
    static void remove(const Container& view, Filter matches, bool recursive);
};

/// The placeholder that heads the pool of every view.
class AutoDestroyController final : public Controller {
public:
    using Controller::Controller;
};

}
