/*
 * Follows the network state and takes one position fix while active, and derives scales and
 * positions for nodes from the screen and design sizes. Until getScreenSize() is called, the
 * screen counts as 1024 by 768. The scales read ConfigProxy at each call, so it must be registered
 * before they are used.
 */
#include "core/proxy/MobileNativeFuncProxy.h"

#include "core/proxy/ConfigProxy.h"
#include "runtime/device/Host.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Logger.h"

namespace oru::core {
namespace {

constexpr Logger logger("MobileNativeFuncProxy");

constexpr Millis POSITION_INTERVAL = 30min;

}

void MobileNativeFuncProxy::activate()
{
    // Dropping the old monitor and request first keeps a repeated activation from leaving two at
    // work.
    deactivate();
    requestPosition();
    _monitor = std::make_shared<ReachabilityMonitor>(_statusURL);
    _monitor->addEventListener(ReachabilityMonitor::STATUS, {this, &MobileNativeFuncProxy::onNetworkStatus});
    _monitor->start();
    logger.debug("start monitoring {0}", _statusURL);
}

void MobileNativeFuncProxy::deactivate()
{
    // The last network state and position stay readable after this.
    _monitor.reset();
    _positionRequest.reset();
}

void MobileNativeFuncProxy::onNetworkStatus()
{
    _isNetworked = _monitor->available();
    logger.debug("{0} is connected? {1}", _statusURL, _isNetworked);
}

void MobileNativeFuncProxy::requestPosition()
{
    if (!DeviceUtils::isIOS())
        _positionRequest = Host::current().requestPosition(POSITION_INTERVAL);
    // There is no request on iOS, and the host may give none.
    if (_positionRequest)
        _positionRequest->addEventListener(PositionEvent::UPDATE, {this, &MobileNativeFuncProxy::onPosition});
}

void MobileNativeFuncProxy::onPosition(const PositionEvent& event)
{
    // The listener stays in place, so a later update can still bring the fix.
    if (_positionRequest->muted())
        return;
    logger.debug("latitude: {0}, longitude: {1}", event.latitude, event.longitude);
    _lastKnownGPS = GPSVo{event.longitude, event.latitude};
    // One fix is enough, so listening ends with the first that is taken.
    _positionRequest->removeEventListener(PositionEvent::UPDATE, {this, &MobileNativeFuncProxy::onPosition});
}

AppInfo MobileNativeFuncProxy::appInfo() const
{
    return {Host::current().facts().applicationVersion};
}

void MobileNativeFuncProxy::getScreenSize(const Stage& stage)
{
    const DeviceFacts facts = Host::current().facts();
    // A mobile app is laid out for the whole screen, a desktop one for its window.
    const QSize chosen = isMobile() ? facts.screenSize : stage.size();
    _screenBounds = QRectF({}, chosen);
    const auto text = [](QSize size) { return QString("%1x%2").arg(size.width()).arg(size.height()); };
    logger.info("stage: {0}, full screen: {1}, chosen: {2}, os: {3}", text(stage.size()), text(facts.screenSize),
                text(chosen), facts.os);
}

double MobileNativeFuncProxy::scaleX() const
{
    // A screen 2048 wide with a design 1024 wide gives 2.
    return _screenBounds.width() / ConfigProxy::of(facade()).skinSize().width();
}

double MobileNativeFuncProxy::scaleY() const
{
    return _screenBounds.height() / ConfigProxy::of(facade()).skinSize().height();
}

QPointF MobileNativeFuncProxy::centerDisplayObjectPoint(const Node& node, bool useScale) const
{
    // On a screen 1024 wide, a node of width 200 and scale 0.5 gets x = (1024 - 100) / 2 = 462
    // with `useScale`, and 412 without.
    const double width = node.width() * (useScale ? node.scaleX() : 1);
    const double height = node.height() * (useScale ? node.scaleY() : 1);
    return {(_screenBounds.width() - width) / 2, (_screenBounds.height() - height) / 2};
}

void MobileNativeFuncProxy::centerDisplayObject(Node& node, bool useScale) const
{
    node.setPos(centerDisplayObjectPoint(node, useScale));
}

void MobileNativeFuncProxy::scaleAndCenterDisplayObjectPoint(Node& node, bool useScale) const
{
    // The scale comes first, because centring reads the node's size and scale as they are then.
    node.setScale(scale());
    centerDisplayObject(node, useScale);
}

void MobileNativeFuncProxy::placeObjToUpperRight(Node& node, double top, double right) const
{
    node.setPos({_screenBounds.width() - node.width() - right * scale(), top * scale()});
    node.setScale(scale());
}

}
