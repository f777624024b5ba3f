#pragma once

#include "core/proxy/LocalDbProxy.h"
#include "core/proxy/MobileNativeFuncProxy.h"
#include "runtime/display/Container.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/mvc/Mediator.h"
#include "shell/ViewUtils.h"
#include "util/EventListenerManager.h"

namespace oru::shell {

/// A mediator with a view, the main core's two everyday proxies, and listeners that go when it is removed.
class ViewMediator : public Mediator {
public:
    ViewMediator(QString name, std::shared_ptr<Container> view) : Mediator(std::move(name)), _view(std::move(view)) {}

    const std::shared_ptr<Container>& viewObject() const { return _view; }

protected:
    void onRemove() override { _eventManager.clear(); }

    core::MobileNativeFuncProxy& device() const { return core::MobileNativeFuncProxy::of(facade()); }
    core::LocalDbProxy& store() const { return core::LocalDbProxy::of(facade()); }
    void onTap(EventListenerManager::Target target, const Listener& listener)
    {
        _eventManager.addEventListener(target, MouseEvent::CLICK, listener);
    }
    /// For a button of the view, which loses its hover look.
    void onButton(const QString& name, const Listener& listener)
    {
        onTap(ViewUtils::getButtonById(*_view, name), listener);
    }

    const std::shared_ptr<Container> _view;
    EventListenerManager _eventManager;
};

}
