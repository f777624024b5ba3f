#pragma once

#include "exercise/services/ExerciseService.h"
#include "exercise/services/GameService.h"
#include "exercise/services/ItemService.h"
#include "exercise/services/MonsterService.h"
#include "exercise/services/SystemService.h"

namespace oru::exercise {

/// Holds the one instance of each service.
class ServiceProvider {
public:
    template <std::derived_from<IAppService> T>
    static T& getService()
    {
        static auto& service = *new T;
        return service;
    }
};

/// An exercise's way to the services.
class ServiceProviderProxy final : public EventDispatcher {
public:
    /// The services are ready. They always are, so a listener hears it as soon as it is added.
    static constexpr EventType SP_INIT = "sp_init";

    /// Makes the view the services' launcher.
    ServiceProviderProxy(QString appCode, const std::shared_ptr<Node>& view) : _appCode(std::move(appCode))
    {
        Service::setCrtApp(view.get());
    }

    const QString& appCode() const { return _appCode; }

    template <class T>
    T& getService() const
    {
        return ServiceProvider::getService<T>();
    }
    IAppExerciseService& getExerciseService() const { return getService<IAppExerciseService>(); }
    IAppSystemService& getSystemService() const { return getService<IAppSystemService>(); }
    IAppMonsterService& getMonsterService() const { return getService<IAppMonsterService>(); }
    IAppGameService& getGameService() const { return getService<IAppGameService>(); }
    IAppItemService& getItemService() const { return getService<IAppItemService>(); }

    void addEventListener(EventType type, const Listener& listener, ListenerOptions options = {}) override
    {
        EventDispatcher::addEventListener(type, listener, options);
        if (type == SP_INIT)
            dispatchEvent(Event(SP_INIT));
    }

private:
    QString _appCode;
};

using IAppServiceProvider = ServiceProvider;
using IAppServiceProviderProxy = ServiceProviderProxy;

}
