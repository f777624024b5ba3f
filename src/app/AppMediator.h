#pragma once

#include "core/notifications/AppNfts.h"
#include "core/notifications/StartupNfts.h"
#include "core/proxy/MobileNativeFuncProxy.h"
#include "runtime/display/Container.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/mvc/Mediator.h"
#include "util/EventListenerManager.h"

namespace oru::app {

/// The root mediator: it owns the display layers, switches the main view and follows the device's life cycle.
class AppMediator final : public Mediator, public core::AppNfts, public core::IAppMediator {
public:
    /// The root must outlive the mediator's registration.
    explicit AppMediator(Container& root);

    Container& appRoot() const { return _root; }
    QRectF mainContentRect() const override;
    /// Lets go of the device and the database, on the way out.
    void deactivate();

private:
    void onRegister() override;
    void onRemove() override;

    core::MobileNativeFuncProxy& device() const { return core::MobileNativeFuncProxy::of(facade()); }
    std::shared_ptr<Container> addLayer(const QString& name);
    void addDebugButtons();

    void loadInitLoadingView();
    void showLoadFailure(const core::LoadFailure& failure);
    void showDatabaseHeld(const QString& file);
    void mediatorSetup();
    void initReportContainerPage();
    void onAppStartupSuccess();

    void switchView(int index);
    void showAssessmentMainPage();
    void showReportContainerPage();
    void showSettingContainerPage();
    void addToPopLayer(const std::shared_ptr<Node>& view);
    void removeFromPopLayer(const std::shared_ptr<Node>& view);
    void setMaskVisiblity(bool visible);

    void setupNativeListeners();
    void handleActivate(const Event& event);
    void handleDeactivate(const Event& event);
    void handleExiting(const Event& event);
    void onKeyDown(KeyboardEvent& event);

    Container& _root;
    std::shared_ptr<Container> _backgroundLayer;
    std::shared_ptr<Container> _maskLayer;
    std::shared_ptr<Container> _mainBody;
    std::shared_ptr<Container> _toolbarLayer;
    std::shared_ptr<Container> _popPanelLayer;
    std::shared_ptr<Container> _alertLayer;
    std::shared_ptr<Container> _loadingLayer;
    std::shared_ptr<Node> _splash;
    /// Over the splash page while another program holds the database.
    std::shared_ptr<Node> _waitingPage;
    std::shared_ptr<Container> _reportContainer;
    EventListenerManager _listeners;
    bool _isBackKeyPending = false;
};

}
