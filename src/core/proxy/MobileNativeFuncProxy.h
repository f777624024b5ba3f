#pragma once

#include "core/mobile/AppInfo.h"
#include "core/mobile/DeviceUtils.h"
#include "core/proxy/NamedProxy.h"
#include "core/vo/GPSVo.h"
#include "runtime/device/PositionRequest.h"
#include "runtime/display/Node.h"
#include "runtime/http/ReachabilityMonitor.h"

namespace oru::core {

/// The device's services: network state, position, installed version, and the screen with its scaling and placing.
class MobileNativeFuncProxy final : public NamedProxy<MobileNativeFuncProxy> {
public:
    static constexpr auto NAME = "MobileNativeFuncProxy";

    explicit MobileNativeFuncProxy(QString statusURL) : _statusURL(std::move(statusURL)) {}

    /// Starts watching the network afresh, and asks for one position fix.
    void activate();
    void deactivate();

    /// False until the status address has answered.
    bool isNetworked() const { return _isNetworked; }
    const std::optional<GPSVo>& lastKnownGPS() const { return _lastKnownGPS; }
    AppInfo appInfo() const;
    bool isMobile() const { return DeviceUtils::isMobile(); }

    /// Takes the screen's size; a later change of the window is not followed.
    void getScreenSize(const Stage& stage);
    QRectF screenBounds() const { return _screenBounds; }
    /// The screen's size over the design size, which is known once the configuration is.
    double scaleX() const;
    double scaleY() const;
    double scale() const { return std::min(scaleX(), scaleY()); }
    double maxScale() const { return std::max(scaleX(), scaleY()); }

    /// `useScale` is for nodes that report their size without their scale.
    QPointF centerDisplayObjectPoint(const Node& node, bool useScale = false) const;
    void centerDisplayObject(Node& node, bool useScale = false) const;
    void scaleAndCenterDisplayObjectPoint(Node& node, bool useScale = false) const;
    void fullScreenDisplayObject(Node& node) const { node.setScale(scaleX(), scaleY()); }
    /// The margins are in design pixels. The node is placed by the width that it has before it is scaled.
    void placeObjToUpperRight(Node& node, double top, double right) const;

private:
    void onRegister() override { activate(); }
    void onRemove() override { deactivate(); }

    void requestPosition();
    void onPosition(const PositionEvent& event);
    void onNetworkStatus();

    QString _statusURL;
    QRectF _screenBounds{0, 0, 1024, 768};
    bool _isNetworked = false;
    std::optional<GPSVo> _lastKnownGPS;
    std::shared_ptr<ReachabilityMonitor> _monitor;
    std::shared_ptr<PositionRequest> _positionRequest;
};

}
