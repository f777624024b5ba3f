#pragma once

#include "exercise/loader/SkinManager.h"
#include "quiz/QuizAppFacade.h"
#include "runtime/assets/AssetPreloader.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Proxy.h"

namespace oru::quiz {

/// Watches over the quiz's loads: a pack's skins lead to its first exercise, and a file that fails fails the quiz.
class AssetsProxy final : public Proxy {
public:
    static constexpr auto NAME = QuizAppFacade::PROXY_ASSETS;

    AssetsProxy() : Proxy(NAME) {}

    /// Loads the files into the asset registry.
    void preload(const std::vector<Asset>& assets, const Callback<>& onLoaded);
    void abandonLoads();

    /// A new view; null when there is no such symbol.
    static std::shared_ptr<Container> getExerciseSkin(const QString& symbol, const QString& library);

private:
    void onRegister() override;
    void onSkinsLoaded();
    void onFailed(const ErrorEvent& error);

    AssetPreloader _preloader;
    Callback<> _onLoaded;
};

}
