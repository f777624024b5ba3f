/*
 * Starts the main core once the root is on the stage, and releases it with the root. The settings
 * are read first, because the web store address, the console and the core's device proxy depend on
 * them. If that fails, LoadFailurePage is shown and no core is made.
 */
#include "app/ORU.h"

#include "app/FPSMemCounter.h"
#include "app/LoadFailurePage.h"
#include "app/ORUFacade.h"
#include "core/constant/AppAssets.h"
#include "core/constant/AppSettings.h"
#include "exercise/services/SystemService.h"
#include "runtime/device/Host.h"
#include "runtime/display/Stage.h"
#include "runtime/log/DebugConsole.h"

namespace oru::app {
namespace {

constexpr Logger logger("ORU");

constexpr bool SHOWS_FRAME_RATE = false;

}

std::shared_ptr<ORU> ORU::create(Container* container)
{
    auto root = std::make_shared<ORU>();
    if (container)
        container->addChild(root);
    return root;
}

ORU::ORU()
{
    addEventListener(Event::ADDED_TO_STAGE, {this, &ORU::onAddedToStage});
}

ORU::~ORU()
{
    // This runs before the Container part is destroyed, so the mediator goes while its reference
    // to the root is still good.
    if (_hasStartedCore)
        ORUFacade::releaseInstance();
}

bool ORU::isStandAlone() const
{
    // Without the first test, a root with neither stage nor parent would compare null with null
    // and count as stand-alone.
    return stage() && parent() == stage();
}

void ORU::onAddedToStage()
{
    // Coming back to the stage must not start the core a second time.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &ORU::onAddedToStage});
    if (isStandAlone())
        Logger::traceToDebugOutput();

    core::AppSettings settings;
    try {
        settings = core::AppSettings::read();
    } catch (const Error& error) {
        logger.error("cannot read {0}: {1}", core::AppAssets::APP_SETTINGS_PATH, error);
        return addChild(std::make_shared<LoadFailurePage>(
            stage()->size(), core::LoadFailure::ofFile(core::AppAssets::APP_SETTINGS_PATH, error)));
    }
    if (isStandAlone())
        DebugConsole::start(*this, settings.consolePassword);
    exercise::SystemService::setWebStoreUrl(settings.webStoreURL);
    logger.info("runtime sdk version: {0}", Host::current().facts().runtimeVersion);

    // Set before startup, so that the destructor still releases the core if startup throws.
    _hasStartedCore = true;
    ORUFacade::getInstance().startup(*this);

    if (SHOWS_FRAME_RATE) {
        const auto counter = std::make_shared<FPSMemCounter>();
        counter->setPos({700, 20});
        stage()->addChild(counter);
    }
}

}
