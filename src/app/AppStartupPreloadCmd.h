#pragma once

#include "core/notifications/StartupNfts.h"
#include "runtime/assets/AssetWorker.h"
#include "runtime/mvc/Command.h"

namespace oru::app {

/// Takes start-up from the first file to APP_SETUP: configuration, skin, data store, shell, version check, and what
/// remains of the splash time.
class AppStartupPreloadCmd final : public Command, public core::StartupNfts {
public:
    void execute(const Notification& notification) override;

private:
    class Progress;

    Progress& progress();
    void load(std::initializer_list<Asset> batch, const Listener& onComplete, const Listener& onError);
    void loadMinimumConfigs();
    void onMinimumConfigsLoaded();
    void onAssetsLoaded();
    template <class ProxyType>
    bool registerConfig(const QString& key, const QString& file);
    void openStore();
    void waitOutSplash();
    void finishSetup();
    void fail(const core::LoadFailure& failure);
};

}
