#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/Pcm.h"

#include <QSize>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace oru::inline runtime {

class FolderClaim;
class PositionRequest;

struct DeviceFacts {
    /// "ARM" on the tablets, and only there.
    QString cpuArchitecture;
    /// On iOS its last word is the model, like "iPad3,4".
    QString os;
    QString manufacturer;
    /// The whole screen, in logical pixels.
    QSize screenSize;
    QString applicationVersion;
    QString runtimeVersion;
};

struct Folders {
    /// Where the program and its shipped files lie.
    QString application;
    /// The application's private data. It may not exist yet.
    QString storage;
    /// The user's home, or a tablet's shared storage.
    QString user;
};

/// Sound that a device is putting out. Dropping it lets the rest play out.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void stop() = 0;
};

/// Native code that a platform's package brings, called by numbered functions.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;
    virtual void call(int functionCode, const QVariantList& arguments) = 0;
};

/// The device that the application runs on. It dispatches the life-cycle events named here, and a cancelable
/// KeyboardEvent::KEY_DOWN for the back key, whose default is to quit.
class Host : public EventDispatcher {
public:
    static constexpr EventType ACTIVATE = "activate";
    static constexpr EventType DEACTIVATE = "deactivate";
    static constexpr EventType EXITING = "exiting";

    /// The host that was made last and still exists.
    static Host& current();

    Host();
    ~Host() override;

    virtual DeviceFacts facts() const = 0;
    virtual Folders folders() const = 0;

    virtual void showToast(const QString& text, std::chrono::seconds duration) = 0;
    virtual void setKeepAwake(bool awake) = 0;
    /// Opens only an http or https address: any other scheme could open a file or start a program on the device.
    void openInBrowser(const QUrl& url);
    /// Ends the application; EXITING is dispatched on the way out.
    virtual void quit() = 0;
    /// Makes this the one running copy on the data folder, and keeps the folder and its lock to the user, until the
    /// host is gone (FolderClaim). False when another running copy holds it: that copy comes to the front, or it did
    /// not answer and this copy has said so; either way this copy is to end without touching the folder. Throws a
    /// DatabaseNotWritableError where the folder takes no lock. A device that runs one copy by nature claims nothing.
    bool claimDataFolder(const QString& folder);

    /// Null where the device gives no positions.
    virtual std::shared_ptr<PositionRequest> requestPosition(Millis updateInterval) = 0;
    /// Null where the package has no extension of that class name.
    virtual NativeExtension* findExtension(const QString& className) = 0;
    /// Null where there is no audio device. `name` says which sound it is.
    virtual std::unique_ptr<Voice> startVoice(const QString& name, const Pcm& pcm) = 0;

    /// Called by the window for the hardware back key.
    void pressBackKey();

protected:
    /// True where the device runs one copy of the program by nature, as a tablet does.
    virtual bool runsOneCopy() const = 0;
    /// For a later copy that handed over to this one.
    virtual void comeToFront() = 0;
    /// Tells the user why this copy ends before it has begun, where the log is not in sight.
    virtual void sayWhyItEnds(const QString& text) = 0;

private:
    /// Hands a web address to the device's browser.
    virtual void browse(const QUrl& url) = 0;

    std::unique_ptr<FolderClaim> _claim;
};

}
