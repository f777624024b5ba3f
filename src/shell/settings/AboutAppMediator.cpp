/*
 * Fills the about page with a home-page link, the version and, where version checks are allowed,
 * an update button and indicator, and counts taps on the version label to open the debug console.
 */
#include "shell/settings/AboutAppMediator.h"

#include "core/constant/AppSettings.h"
#include "core/mobile/DeviceUtils.h"
#include "core/notifications/InternalNfts.h"
#include "runtime/clock/Clock.h"
#include "runtime/device/Host.h"
#include "runtime/log/DebugConsole.h"
#include "runtime/text/TextField.h"

namespace oru::shell {

using namespace core;

namespace {
constexpr int TAPS_BEFORE_CONSOLE = 11;
constexpr Millis QUICK_TAP = 1s;
}

void AboutAppMediator::onRegister()
{
    SubviewMediator::onRegister();
    const auto link = _view->child<TextField>("home_page");
    link->setText("官方主页");
    onTap(link, {unowned, [] { Host::current().openInBrowser(QUrl(AppSettings::read().homePage)); }});

    const auto version = _view->child<TextField>("version");
    version->setText("version " + device().appInfo().versionCode);
    onTap(version, {this, &AboutAppMediator::versionLabelClicked});

    const auto mark = ViewUtils::getNewVersionIndicator(*_view);
    if (DeviceUtils::allowVersionCheck()) {
        onButton("check_update_btn", {this, [this] { send(InternalNfts::CHECK_VERSION, {}); }});
        mark->setVisible(store().appConfig()->hasNewVersion());
    } else {
        _view->child("check_update_btn")->removeFromParent();
        mark->removeFromParent();
    }
}

void AboutAppMediator::versionLabelClicked()
{
    if (_taps >= TAPS_BEFORE_CONSOLE) {
        _taps = 0;
        _lastTap.reset();
        return DebugConsole::open();
    }
    const Millis now = Clock::instance().now();
    // The first tap counts 1 and each one less than a second after the last adds 1; a slower tap
    // sets 0, not 1. After eleven quick taps _taps is 11, and the next tap opens the console
    // above, however late it comes.
    _taps = !_lastTap || now - *_lastTap < QUICK_TAP ? _taps + 1 : 0;
    _lastTap = now;
}

}
