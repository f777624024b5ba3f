/*
 * Answers an application's questions about its host, mostly with constants; a few answers come
 * from the clock, the launcher or a stored setting. Members that take a callback run it before
 * they return, so a caller must be ready for the reply while its own call is still in progress.
 * The sound flag belongs to the instance, while the store address is static and shared by the
 * program.
 */
#pragma once

#include "exercise/services/Service.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"
#include "runtime/text/NativeTextInput.h"

namespace oru::exercise {

/// What a check for a plug-in can find.
struct PluginDetectResult {
    static constexpr auto NORMAL = "normal";
    static constexpr auto REQUIRE_UPGRADE = "require_upgrade";
    static constexpr auto UNINSTALL = "unInstall";
    static constexpr auto UNWORK = "unwork";
    static constexpr auto UNCONNECT = "unconnect";
};

/// Fixed answers to questions about the host.
class SystemService final : public Service {
public:
    QString getVersion() const { return {}; }
    QString webStore() const { return {}; }
    QString serializeBitmap() const { return {}; }
    QString getTandryHost() const { return {}; }
    QString getNPCName() const { return {}; }
    QString getNPCDefaultSpeech() const { return {}; }
    QString getNPCDialogStatus() const { return {}; }

    QJsonValue getTandryVersion() const { return {}; }
    QJsonValue getNPCKeywordsByApp() const { return {}; }
    QJsonValue getButtonByName() const { return {}; }
    QJsonValue getDiamondSymbol() const { return {}; }
    QJsonValue appGetRecord() const { return {}; }
    QJsonValue appGetActivity() const { return {}; }
    QJsonValue getConnection() const { return {}; }
    // Undefined differs from the null that a default QJsonValue holds: isUndefined() is true here
    // and isNull() is false.
    QJsonValue abTest() const { return QJsonValue::Undefined; }

    bool appIsProduction() const { return false; }
    bool appUpdateRecord() const { return true; }
    bool wordFilter() const { return true; }
    bool appToolbarVisible() const { return true; }
    // The value is dropped, so appToolbarVisible() still answers true after a call with false.
    void setAppToolbarVisible(bool) {}
    bool appSoundOn() const { return _soundOn; }
    void setAppSoundOn(bool on) { _soundOn = on; }
    const QString& getWebStoreUrl() const { return _webStoreUrl; }
    /// A setting, handed in by the program.
    static void setWebStoreUrl(const QString& url) { _webStoreUrl = url; }

    QDateTime appServerTime() const { return Clock::instance().date(); }
    // Without a launcher, or with one that is not an IApplication, the cast gives null and the
    // answer is a JSON null.
    QJsonValue appGetContext() const { return application() ? application()->mockData() : QJsonValue(); }

    void appSetFocus(NativeTextInput& input) { input.assignFocus(); }
    void appProgress(const Callback<>& done = {}) { done(); }
    void showConfirmMsg(const QString& /*message*/, const Callback<>& confirm = {}) { confirm(); }
    void appPause(const QJsonValue& value, const Reply& reply) { reply(value); }
    // The reply gets NORMAL and an empty second string, whatever plug-in is meant.
    void pluginDetect(const Callback<const QString&, const QString&>& reply) { reply(PluginDetectResult::NORMAL, {}); }

    // The message is passed as an argument and not as the pattern, so braces inside it are not
    // read as placeholders.
    void logAsDebug(const QString& message) const { Logger("SystemService").debug("{0}", message); }
    // From here to fatal, each level is written as debug.
    void logAsInfo(const QString& message) const { logAsDebug(message); }
    void logAsWarn(const QString& message) const { logAsDebug(message); }
    void logAsError(const QString& message) const { logAsDebug(message); }
    void logAsFatal(const QString& message) const { logAsDebug(message); }

private:
    bool _soundOn = true;
    static inline QString _webStoreUrl;
};

using IAppSystemService = SystemService;

}
