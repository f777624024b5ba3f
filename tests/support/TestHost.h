#pragma once

#include "runtime/device/Host.h"
#include "runtime/device/PositionRequest.h"

namespace oru::test {

/// The kind and size of device that a test runs on.
struct Device {
    enum Kind { Desktop, Android, IPad };

    Kind kind = Desktop;
    QSize size{1024, 768};

    /// Like "1280x800", for the names of screenshots.
    QString label() const { return QString("%1x%2").arg(size.width()).arg(size.height()); }
};

inline void PrintTo(const Device& device, std::ostream* out)
{
    *out << qUtf8Printable(device.label());
}

inline constexpr Device DESKTOP{};
inline constexpr Device TABLET{Device::Android, {1280, 800}};
inline constexpr Device IPAD{Device::IPad, {2048, 1536}};

/// A host that does nothing to the machine and remembers what it was asked.
class TestHost final : public Host, private NativeExtension {
public:
    TestHost(Device device, Folders folders) : _device(device), _folders(std::move(folders)) {}

    DeviceFacts facts() const override;
    Folders folders() const override { return _folders; }
    void showToast(const QString& text, std::chrono::seconds) override { toasts.append(text); }
    void setKeepAwake(bool awake) override { keepsAwake = awake; }
    void quit() override;
    std::shared_ptr<PositionRequest> requestPosition(Millis) override;
    /// On an iPad, one that writes into `extensionCalls`.
    NativeExtension* findExtension(const QString&) override { return _device.kind == Device::IPad ? this : nullptr; }
    std::unique_ptr<Voice> startVoice(const QString& name, const Pcm&) override;

    QString applicationVersion = "1.0.0";
    /// The operating system as the device names it; empty for the usual one of its kind.
    QString os;
    QStringList toasts;
    /// The addresses that reached the browser.
    QStringList openedUrls;
    /// The address or symbol name of every sound that was started.
    QStringList playedSounds;
    /// Each call's function code, followed by its arguments.
    QList<QVariantList> extensionCalls;
    /// The latest request; tablets give positions, desktops none.
    std::weak_ptr<PositionRequest> positionRequest;
    bool keepsAwake = false;
    bool hasQuit = false;
    /// How often a later copy on the same data folder handed over to this one.
    int timesBroughtToFront = 0;
    /// What this copy said as it ended before it began.
    QStringList endingWords;

protected:
    bool runsOneCopy() const override { return _device.kind != Device::Desktop; }
    void comeToFront() override { ++timesBroughtToFront; }
    void sayWhyItEnds(const QString& text) override { endingWords.append(text); }

private:
    void browse(const QUrl& url) override { openedUrls.append(url.toString()); }
    void call(int code, const QVariantList& arguments) override
    {
        extensionCalls.append(QVariantList{code} + arguments);
    }

    Device _device;
    Folders _folders;
};

}
