/*
 * Keeps the one main core and sets the order in which its parts come and go. The constructor
 * registers the device proxy and the start-up command, startup adds the mediator and sends
 * APP_STARTUP, and releaseInstance takes everything down again.
 */
#include "app/ORUFacade.h"

#include "app/AppMediator.h"
#include "app/AppStartUpCmd.h"
#include "app/ORU.h"
#include "core/constant/AppSettings.h"
#include "core/notifications/InternalNfts.h"
#include "core/proxy/ConfigProxy.h"
#include "core/proxy/LocalDbProxy.h"
#include "core/proxy/MobileNativeFuncProxy.h"
#include "core/proxy/RemoteDataProxy.h"
#include "core/proxy/ResultConfigProxy.h"
#include "core/proxy/UiConfigProxy.h"

namespace oru::app {

using namespace core;

namespace {

// Not destroyed with the statics: by then the database driver has gone.
ORUFacade* instance = nullptr;

}

ORUFacade& ORUFacade::getInstance()
{
    if (!instance)
        instance = new ORUFacade;
    return *instance;
}

void ORUFacade::releaseInstance()
{
    if (!instance)
        return;
    // The mediator goes first, while the proxies that it looks up in the core are still
    // registered.
    instance->removeMediator(AppMediator::MEDIATOR_NAME);
    instance->destroy();
    delete std::exchange(instance, nullptr);
}

ORUFacade::ORUFacade() : Facade("ORUFacade")
{
    const auto device = std::make_shared<MobileNativeFuncProxy>(AppSettings::read().statusURL);
    registerProxy(device);
    DeviceUtils::mobileInfoProxy = device;
    registerCommand<AppStartUpCmd>(InternalNfts::APP_STARTUP);
    registerCommand<AppStartUpCmd>(LocalDataNfts::DB_SETUP_DONE);
}

void ORUFacade::startup(ORU& root)
{
    // Registered before the notice goes out, so that the mediator can hear what start-up sends.
    registerMediator(std::make_shared<AppMediator>(root));
    send(InternalNfts::APP_STARTUP);
}

void ORUFacade::destroy()
{
    // The server proxy goes before the database proxy: the requests are abandoned before the
    // database closes.
    for (const char* name : {MobileNativeFuncProxy::NAME, RemoteDataProxy::NAME, ConfigProxy::NAME, UiConfigProxy::NAME,
                             ResultConfigProxy::NAME, LocalDbProxy::NAME})
        removeProxy(name);
}

}
