/*
 * Joins the preloader and the shared SkinManager to the quiz's notifications. Listeners are
 * attached in onRegister, so a load that ends before then goes unheard. A failure of either loader
 * becomes FAIL_QUIZ, while success runs the stored callback or sends INIT_EXERCISE.
 */
#include "quiz/proxy/AssetsProxy.h"

#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

using exercise::SkinManager;

constexpr Logger logger("AssetsProxy");

}

void AssetsProxy::onRegister()
{
    // The callback is taken out before it runs, so one that calls preload again does not lose the
    // new callback stored by that call.
    _preloader.addEventListener(Event::COMPLETE, {this, [this] { std::exchange(_onLoaded, {})(); }});
    _preloader.addEventListener(ErrorEvent::IO_ERROR, {this, &AssetsProxy::onFailed});
    SkinManager::getInstance().addEventListener(Event::COMPLETE, {this, &AssetsProxy::onSkinsLoaded});
    SkinManager::getInstance().addEventListener(ErrorEvent::IO_ERROR, {this, &AssetsProxy::onFailed});
}

void AssetsProxy::preload(const std::vector<Asset>& assets, const Callback<>& onLoaded)
{
    _onLoaded = onLoaded;
    for (const Asset& asset : assets)
        _preloader.add(asset);
    _preloader.start();
}

void AssetsProxy::abandonLoads()
{
    _preloader.dispose();
    SkinManager::getInstance().abandon();
}

std::shared_ptr<Container> AssetsProxy::getExerciseSkin(const QString& symbol, const QString& library)
{
    return SkinManager::getInstance().getClassInstance<Container>(symbol, library);
}

void AssetsProxy::onSkinsLoaded()
{
    logger.info("SkinManager load finish");
    send(ActionNtfs::INIT_EXERCISE);
}

void AssetsProxy::onFailed(const ErrorEvent& error)
{
    logger.error("error on loading:{0}", error);
    send(ActionNtfs::FAIL_QUIZ, error.toString());
}

}
