/*
 * Turns analytics operations into numbered calls to a native extension. All of them go through the
 * private call(), which drops them when there is no extension. The object comes from instance(),
 * which creates it on first use and again for a new host.
 */
#pragma once

#include "runtime/device/Host.h"

namespace oru::core {

/// The analytics extension, whose session follows the application's life cycle. Without the extension, which only
/// iOS has, every operation does nothing.
class ClicktrakLib final : public Object {
public:
    // Do not keep the reference: once the host is gone, the next call destroys the object and
    // builds another.
    static ClicktrakLib& instance();

    // The number selects the operation inside the extension, so it must not be changed or reused
    // on this side alone.
    void startWithAppkey(const QString& key) { call(1, {key}); }
    void updateOnlineConfig() { call(2); }
    void setLogSendInterval(double interval = 10) { call(3, {interval}); }
    void beginEvent(const QString& id) { call(4, {id}); }
    void endEvent(const QString& id) { call(5, {id}); }
    void startWithAppkeyAndChannelId(const QString& key, const QString& channel) { call(6, {key, channel}); }
    void beginLogPageView(const QString& page) { call(7, {page}); }
    void endLogPageView(const QString& page) { call(8, {page}); }
    void startSession() { call(9); }
    void event(const QString& id) { call(10, {id}); }
    void startWithAppkeyForDebugger(const QString& key) { call(11, {key}); }
    void eventWithLabel(const QString& id, const QString& label) { call(12, {id, label}); }
    void eventWithAccumulation(const QString& id, quint32 count) { call(13, {id, count}); }
    void eventWithLabelAndAccumulation(const QString& id, const QString& label, quint32 count)
    {
        call(14, {id, label, count});
    }

private:
    explicit ClicktrakLib(Host& host);

    void onResume() { call(16); }
    void onPause() { call(17); }
    void call(int functionCode, const QVariantList& arguments = {});

    // Weak, so that instance() can tell when the host is gone.
    Weak<Host> _host;
    // Null when the extension is absent, which call() checks.
    NativeExtension* _extension;
};

}
