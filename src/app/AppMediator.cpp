/*
 * Owns the layers of the screen and decides what stands on them. onRegister builds the layers, the
 * startup notices then bring in the splash, the bars and the other mediators, and
 * onAppStartupSuccess replaces the splash with the first page. After that, SWITCH_VIEW moves
 * between the assessment, report and setting pages, and other notices fill the pop layer, show the
 * mask or lock the main body. It also listens to the host for activation, exit and the back key,
 * and winds the application down or up accordingly.
 */
#include "app/AppMediator.h"

#include "app/LoadFailurePage.h"
#include "app/ORU.h"
#include "core/constant/AppSettings.h"
#include "core/constant/DebugUtils.h"
#include "core/constant/EmbedResourse.h"
#include "core/mobile/UMAnalyticsRunner.h"
#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/FirstUseNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/QuitNfts.h"
#include "core/notifications/ReportContainerNfts.h"
#include "core/notifications/ReportSendOptionNfts.h"
#include "core/notifications/StartupNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "runtime/clock/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/log/Logger.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/text/TextField.h"
#include "screens/assessment/AssessmentContainerMediator.h"
#include "screens/reports/ReportContainerMediator.h"
#include "shell/AlertMediator.h"
#include "shell/BackgroundMediator.h"
#include "shell/LoadingMediator.h"
#include "shell/NavibarMediator.h"
#include "shell/SelectControlMediator.h"
#include "shell/SettingMediator.h"
#include "shell/ToolbarMediator.h"
#include "shell/settings/SettingMainMenuMediator.h"
#include "util/CommonUtil.h"
#include "util/ContainerUtil.h"

namespace oru::app {

using namespace core;
using namespace shell;

namespace {

constexpr Logger logger("AppMediator");

// Serves both the toast and the wait for the second press, so the offer ends when its text does.
constexpr std::chrono::seconds EXIT_PROMPT_TIME = 3s;

}

AppMediator::AppMediator(Container& root) : Mediator(MEDIATOR_NAME), _root(root)
{
    listen(StartupNfts::LOAD_MININUM_CONFIGS_DONE, {this, &AppMediator::loadInitLoadingView});
    listen(StartupNfts::LOAD_FAILED, {this, &AppMediator::showLoadFailure});
    listen(StartupNfts::DATABASE_HELD, {this, &AppMediator::showDatabaseHeld});
    // The exchange empties the field as well, so a later DATABASE_HELD can put up a new page.
    listen(StartupNfts::DATABASE_LET_GO, {this, [this] {
                                              if (const auto page = std::exchange(_waitingPage, nullptr))
                                                  page->removeFromParent();
                                          }});
    listen(INITIAL_SETUP, {this, &AppMediator::mediatorSetup});
    listen(InternalNfts::APP_STARTUP_SUCCESS, {this, &AppMediator::onAppStartupSuccess});
    listen(SWITCH_VIEW, {this, &AppMediator::switchView});
    listen(ADD_VIEW_TO_POP_LAYER, {this, &AppMediator::addToPopLayer});
    listen(REMOVE_VIEW_FROM_POP_LAYER, {this, &AppMediator::removeFromPopLayer});
    listen(MASK_VISIBILITY, {this, &AppMediator::setMaskVisiblity});
    // Locks the main body alone; the toolbar, pop panels and alerts are separate layers and still
    // take input.
    listen(LOCK_SCREEN, {this, [this] { _mainBody->setInputEnabled(false); }});
    listen(UNLOCK_SCREEN, {this, [this] { _mainBody->setInputEnabled(true); }});
}

void AppMediator::onRegister()
{
    const UMAnalyticsRunner analytics(AppSettings::read().analyticsKey);
    // Dereferences the stage, so the root must be on one before this mediator is registered.
    device().getScreenSize(*_root.stage());
    // The order of these calls is the stacking order: each layer lies over those added before it,
    // so alerts cover pop panels and the loading layer covers both.
    _backgroundLayer = addLayer("appmediatorbgpanel");
    _maskLayer = addLayer("appmediatormask");
    _mainBody = addLayer("appmediatormainbody");
    _toolbarLayer = addLayer("appmediatortoolbar");
    _popPanelLayer = addLayer("appmediatorpoppanel");
    _alertLayer = addLayer("appmediatoralert");
    _loadingLayer = addLayer("appmediatorloading");
    setupNativeListeners();
}

void AppMediator::onRemove()
{
    // The mediators go first, while the layers they were given still exist.
    for (const char* mediator :
         {FirstUseNfts::NAME, ToolbarNfts::MEDIATOR_NAME, AlertNfts::NAME, SelectControlNfts::NAME, LoadingNfts::NAME,
          SettingNfts::MEDIATOR_NAME, ReportSendOptionNfts::NAME, AssessmentContainerNfts::MEDIATOR_NAME,
          ReportContainerNfts::MEDIATOR_NAME})
        facade().removeMediator(mediator);
    // Goes from the top layer down, and ends when unLoad has taken the last child off the root.
    while (_root.numChildren() > 0)
        CommonUtil::unLoad(_root.children().back());
    _listeners.clear();
}

std::shared_ptr<Container> AppMediator::addLayer(const QString& name)
{
    auto layer = std::make_shared<Container>();
    layer->setName(name);
    _root.addChild(layer);
    return layer;
}

QRectF AppMediator::mainContentRect() const
{
    // The area above the toolbar: with the toolbar's top at 690 on a screen 768 high, the height
    // becomes 690. Before the toolbar is registered it is the whole screen.
    QRectF rect = device().screenBounds();
    if (const auto toolbar = facade().retrieveMediator<IToolbar>(ToolbarNfts::MEDIATOR_NAME))
        rect.setHeight(toolbar->globalY());
    return rect;
}

void AppMediator::loadInitLoadingView()
{
    _splash = EmbedResourse::initPage();
    device().centerDisplayObject(*_splash);
    // The background's mediator has to be registered before the notice that sets the background is
    // sent.
    facade().registerMediator(std::make_shared<BackgroundMediator>(_backgroundLayer));
    send(BackgroundNfts::SWITCH_BACKGOURND, BackgroundNfts::TYPE_NORMAL);
    _mainBody->addChild(_splash);
}

void AppMediator::showLoadFailure(const LoadFailure& failure)
{
    // Added to the root itself, so it lies over all the layers.
    _root.addChild(std::make_shared<LoadFailurePage>(device().screenBounds().size(), failure));
}

void AppMediator::showDatabaseHeld(const QString& file)
{
    // The notice may come more than once; the page already up is kept, and there is one to remove
    // when the database is let go.
    if (_waitingPage)
        return;
    _waitingPage =
        std::make_shared<LoadFailurePage>(device().screenBounds().size(), LoadFailure{file, LoadFailure::Reason::Busy});
    _waitingPage->setName("databaseHeldPage");
    _root.addChild(_waitingPage);
}

void AppMediator::mediatorSetup()
{
    const auto toolbar = ViewUtils::createView("toolbar");
    const auto navibar = ViewUtils::createView("navibar");
    toolbar->setName("toolbar");
    // Both bars start hidden; onAppStartupSuccess asks for the toolbar to be shown once the first
    // page is chosen.
    for (const auto& bar : {toolbar, navibar}) {
        bar->setVisible(false);
        _toolbarLayer->addChild(bar);
    }
    // The bars lay themselves out in screen coordinates, so their layer is scaled before they are registered.
    _toolbarLayer->setScale(device().scale());
    facade().registerMediator(std::make_shared<ToolbarMediator>(toolbar));
    facade().registerMediator(std::make_shared<NavibarMediator>(navibar));
    facade().registerMediator(std::make_shared<AlertMediator>(_alertLayer));
    facade().registerMediator(std::make_shared<SelectControlMediator>(_alertLayer));
    facade().registerMediator(std::make_shared<LoadingMediator>(_loadingLayer));
    facade().registerMediator(std::make_shared<SettingMediator>(_popPanelLayer));
    initReportContainerPage();
    // Sent last, so that whoever hears it finds the mediators above registered.
    send(INITIAL_SETUP_DONE);
}

void AppMediator::initReportContainerPage()
{
    _reportContainer = std::make_shared<Container>();
    // At index 0 it goes beneath the splash, which is still on the main body at this point.
    _mainBody->addChildAt(_reportContainer, 0);
    facade().registerMediator(std::make_shared<screens::ReportContainerMediator>(_reportContainer));
    _reportContainer->setVisible(false);
}

void AppMediator::onAppStartupSuccess()
{
    // A second startup notice finds the field null and has no splash to remove.
    if (const auto splash = std::exchange(_splash, nullptr))
        splash->removeFromParent();
    touch::NativeText::setFontSizeScale(device().scale());
    switchView(ASSESSMENT_MAIN_PAGE_INDEX);
    send(ToolbarNfts::ENABLE, true);
    send(ToolbarNfts::VISIBLE, true);
    // Comes after switchView, which clears the main body and would take the buttons away with it.
    addDebugButtons();
    logger.info("mobileAppinfoProxy scaleX: {0}, scaleY: {1}, scale: {2}, maxScale: {3}", device().scaleX(),
                device().scaleY(), device().scale(), device().maxScale());
}

void AppMediator::addDebugButtons()
{
    const auto add = [this](const QString& label, double x, Notice<> notice) {
        const auto button = std::make_shared<TextField>();
        button->setText(label);
        button->setX(x);
        button->addEventListener(MouseEvent::CLICK, {this, [this, notice] { send(notice); }});
        _mainBody->addChild(button);
    };
    if (DebugUtils::doesTestQuitCmd)
        add("quit", 300, QuitNfts::WANT_TO_QUIT);
    if (DebugUtils::doesTestFirstTimeSetup)
        add("first use", 400, InternalNfts::SHOW_FIRST_USE_SETTING);
}

void AppMediator::switchView(int index)
{
    switch (index) {
    case ASSESSMENT_MAIN_PAGE_INDEX:
        return showAssessmentMainPage();
    case REPORT_LIST_VIEW_INDEX:
        return showReportContainerPage();
    case SETTING_PAGE_INDEX:
        return showSettingContainerPage();
    }
    // An unknown index is an error of the caller and is reported, rather than leaving the old page
    // up in silence.
    throw IllegalStateError(QString("cannot switch to non-existing view %1").arg(index));
}

void AppMediator::showAssessmentMainPage()
{
    // This takes the report container off too, but _reportContainer keeps it alive for the next
    // visit.
    ContainerUtil::removeAllChildren(*_mainBody);
    // Registered on the first visit and kept; on later visits START_PAGE alone brings the page
    // back.
    if (!facade().hasMediator(AssessmentContainerNfts::MEDIATOR_NAME))
        facade().registerMediator(std::make_shared<screens::AssessmentContainerMediator>(_mainBody));
    send(ToolbarNfts::HIGHLIGHT, ToolbarNfts::ASSESSMENT_BUTTON);
    send(BackgroundNfts::SWITCH_BACKGOURND, BackgroundNfts::TYPE_NORMAL);
    send(AssessmentContainerNfts::START_PAGE);
}

void AppMediator::showReportContainerPage()
{
    ContainerUtil::removeAllChildren(*_mainBody);
    // Undoes the hiding in initReportContainerPage; from here on, being on the main body or not is
    // what shows or hides the list.
    _reportContainer->setVisible(true);
    _mainBody->addChild(_reportContainer);
    send(ToolbarNfts::HIGHLIGHT, ToolbarNfts::REPORT_BUTTON);
    send(BackgroundNfts::SWITCH_BACKGOURND, BackgroundNfts::TYPE_REPORT);
    send(ReportContainerNfts::RESTART);
}

void AppMediator::showSettingContainerPage()
{
    // Unlike the other two pages, this one leaves the main body as it is, so the page shown before
    // stays there.
    if (!facade().hasMediator(SettingMainMenuMediator::MEDIATOR_NAME))
        facade().registerMediator(std::make_shared<SettingMainMenuMediator>());
    send(ToolbarNfts::ENABLE, true);
    send(InternalNfts::SHOW_APP_SETTING);
}

void AppMediator::addToPopLayer(const std::shared_ptr<Node>& view)
{
    if (view)
        _popPanelLayer->addChild(view);
}

void AppMediator::removeFromPopLayer(const std::shared_ptr<Node>& view)
{
    if (view)
        _popPanelLayer->removeChild(*view);
}

void AppMediator::setMaskVisiblity(bool visible)
{
    // Drawn again at each call, from the screen's bounds at that moment.
    ViewUtils::dim(*_maskLayer, device().screenBounds());
    // The mask is there to be seen and takes no input itself; the toolbar is switched off
    // separately, so a visible mask sends ENABLE with false.
    _maskLayer->setInputEnabled(false);
    _maskLayer->setVisible(visible);
    send(ToolbarNfts::ENABLE, !visible);
}

void AppMediator::setupNativeListeners()
{
    Host& host = Host::current();
    // Activation and the back key matter on mobile devices, while exiting is heard on every
    // platform.
    if (device().isMobile()) {
        _listeners.addEventListener(host, Host::ACTIVATE, {this, &AppMediator::handleActivate});
        _listeners.addEventListener(host, Host::DEACTIVATE, {this, &AppMediator::handleDeactivate});
        _listeners.addEventListener(host, KeyboardEvent::KEY_DOWN, {this, &AppMediator::onKeyDown});
    }
    _listeners.addEventListener(host, Host::EXITING, {this, &AppMediator::handleExiting});
}

void AppMediator::handleActivate(const Event& event)
{
    logger.debug("activate event received {0}", event);
    Host::current().setKeepAwake(true);
    // Brings back the full rate after deactivate() has lowered it to one frame a second.
    Clock::instance().setFrameRate(ORU::FRAME_RATE);
    device().activate();
    // Activation can come before the database proxy is registered, and then there is nothing to
    // wake.
    if (facade().hasProxy(LocalDbProxy::NAME))
        LocalDbProxy::of(facade()).activate();
}

void AppMediator::handleDeactivate(const Event& event)
{
    logger.debug("deactivate event received {0}", event);
}

void AppMediator::handleExiting(const Event& event)
{
    logger.debug("exiting event received {0}", event);
    deactivate();
}

void AppMediator::deactivate()
{
    // The counterpart of handleActivate: lets the device sleep, slows the clock, silences the
    // sound and then hands over to the device and the store, if there is one.
    send(LoadingNfts::TYPE_UNLOCK_SCREEN, false);
    Host::current().setKeepAwake(false);
    Clock::instance().setFrameRate(1);
    SoundChannel::stopAll();
    device().deactivate();
    if (facade().hasProxy(LocalDbProxy::NAME))
        LocalDbProxy::of(facade()).deactivate();
}

void AppMediator::onKeyDown(KeyboardEvent& event)
{
    if (event.key != Key::Back)
        return;
    logger.debug("back key pressed");
    // Keeps the platform from acting on the key itself, which would bypass the question below.
    event.preventDefault();
    // The first press turns the flag on and asks. A second press within 3 s turns it off again and
    // quits. If none comes, the timer turns it off, so a press after 5 s asks anew.
    _isBackKeyPending = !_isBackKeyPending;
    if (!_isBackKeyPending)
        return send(QuitNfts::QUIT);
    CommonUtil::addTimerTask("backkeyspresstask", EXIT_PROMPT_TIME, {this, [this] { _isBackKeyPending = false; }});
    Host::current().showToast("再按一次返回键退出应用", EXIT_PROMPT_TIME);
}

}
