/*
 * Runs the application on Qt: it makes the window, lets the caller fill the stage, and stays in
 * Qt's event loop until quit ends it. Qt's signals for application state and positions become the
 * runtime's events, and sounds go to Qt's audio output. Tablet and desktop differ mainly by one
 * compile-time constant, which decides the window's size, the user folder, the source of positions
 * and whether the data folder has to be claimed.
 */
#include "runtime/device/QtHost.h"

#include "Version.h"
#include "runtime/base/Guard.h"
#include "runtime/device/PositionRequest.h"
#include "runtime/device/Toast.h"
#include "runtime/device/Window.h"
#include "runtime/sound/SoundChannel.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QGeoPositionInfoSource>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#endif
#ifdef Q_OS_IOS
#include <sys/utsname.h>
#endif

namespace oru::inline runtime {
namespace {

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool IS_TABLET = true;
#else
constexpr bool IS_TABLET = false;
#endif

constexpr QSize DESKTOP_WINDOW{1024, 768};

QString operatingSystem()
{
#ifdef Q_OS_IOS
    if (utsname system; uname(&system) == 0)
        return QSysInfo::prettyProductName() + ' ' + system.machine;
#endif
    return QSysInfo::prettyProductName();
}

// The sink belongs to qApp and not to the voice, so that it can play on after the voice is
// dropped. The buffer is the sink's child and goes with it.
class SinkVoice final : public Voice {
public:
    SinkVoice(const QAudioDevice& device, const Pcm& pcm)
    {
        QAudioFormat format;
        format.setSampleRate(pcm.sampleRate);
        // The samples must be interleaved 16-bit stereo, 4 bytes a frame: one second at 44100 Hz
        // takes 176400 bytes.
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        _sink = new QAudioSink(device, format, qApp);
        auto* samples = new QBuffer(_sink);
        samples->setData(pcm.samples);
        samples->open(QIODevice::ReadOnly);
        _sink->start(samples);
    }

    // The sink is the timer's context, so nothing fires if qApp has deleted the sink in the
    // meantime.
    ~SinkVoice() override
    {
        // The device lags behind the clock, and would lose the sound's tail.
        if (_sink)
            QTimer::singleShot(500ms, _sink, &QObject::deleteLater);
    }

    void stop() override
    {
        if (_sink)
            _sink->stop();
    }

private:
    // Turns null when the sink is deleted, which may happen before the voice goes; hence the test
    // before each use.
    QPointer<QAudioSink> _sink;
};

// Turns the signals of a Qt position source into events. It owns the source, whose handlers point
// back to this request, so the two must be parted before the request is gone.
class GeoRequest final : public PositionRequest {
public:
    GeoRequest(QGeoPositionInfoSource* source, Millis updateInterval) : _source(source)
    {
        QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source, [this](const auto& fix) {
            // A listener may let go of the request's last owner during the dispatch; this handle
            // keeps it until the handler returns.
            const auto alive = keepAlive();
            guarded([&] {
                // A fix shows that positions are on again, so after a mute STATUS goes out before
                // UPDATE.
                setMuted(false);
                dispatchEvent(PositionEvent(fix.coordinate().latitude(), fix.coordinate().longitude()));
            });
        });
        QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source, [this](auto error) {
            // Other errors, such as a timeout, say nothing about the user's choice and leave the
            // muted state as it is.
            if (error == QGeoPositionInfoSource::AccessError || error == QGeoPositionInfoSource::ClosedError)
                guarded([this] { setMuted(true); });
        });
        source->setUpdateInterval(int(updateInterval.count()));
        // Started only after both connections are made, so that no early fix or error goes
        // unheard.
        source->startUpdates();
    }

    ~GeoRequest() override
    {
        // The handlers were connected with the source as receiver, so this removes them. It must
        // come first, because deleteLater leaves the source alive until the event loop runs, and
        // it may be emitting right now.
        _source->disconnect(_source);
        _source->deleteLater();
    }

private:
    QGeoPositionInfoSource* _source;
};

}

int QtHost::run(int argc, char** argv, const QString& title, const std::function<void(Stage&)>& populate)
{
    // Must come before the host, which makes a window and reads the screen; as a local declared
    // earlier it also outlives the host.
    const QApplication application(argc, argv);
    // On a desktop the storage folder's path is built from this name, so it is set before anything
    // can ask for folders().
    QApplication::setApplicationName("oru");
    QtHost host;
    host._window->setWindowTitle(title);
    guarded([&] { populate(host._window->stage()); });
    if (IS_TABLET)
        host._window->showFullScreen();
    else
        host._window->show();

    const int status = QApplication::exec();
    // The loop has ended, but the window and stage still exist, so listeners can use them a last
    // time.
    guarded([&] { host.dispatchEvent(Event(EXITING)); });
    SoundChannel::stopAll();
    return status;
}

// facts() runs here before _window is set, so it must not touch the window.
QtHost::QtHost() : _window(std::make_unique<Window>(IS_TABLET ? QtHost::facts().screenSize : DESKTOP_WINDOW))
{
    if (!IS_TABLET)
        _window->setFixedSize(DESKTOP_WINDOW);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, _window.get(), [this](auto state) {
        // The hidden and suspended states pass without an event.
        if (state == Qt::ApplicationActive || state == Qt::ApplicationInactive)
            guarded([&] { dispatchEvent(Event(state == Qt::ApplicationActive ? ACTIVATE : DEACTIVATE)); });
    });
}

QtHost::~QtHost() = default;

DeviceFacts QtHost::facts() const
{
    return {.cpuArchitecture = IS_TABLET ? "ARM" : QSysInfo::currentCpuArchitecture(),
            .os = operatingSystem(),
            .manufacturer = QSysInfo::productType(),
            .screenSize = QGuiApplication::primaryScreen()->size(),
            .applicationVersion = ORU_VERSION,
            .runtimeVersion = qVersion()};
}

Folders QtHost::folders() const
{
    return {.application = QCoreApplication::applicationDirPath(),
            .storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            .user =
                IS_TABLET ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : QDir::homePath()};
}

void QtHost::showToast(const QString& text, std::chrono::seconds duration)
{
    Toast::show(_window->stage(), text, duration);
}

// Qt has no call for this. Android's is within reach; elsewhere the system's own idle setting holds.
void QtHost::setKeepAwake([[maybe_unused]] bool awake)
{
#ifdef Q_OS_ANDROID
    // Android lets only its main thread change window flags. The work may run after this call has
    // returned, so awake is captured by value.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([awake] {
        constexpr jint FLAG_KEEP_SCREEN_ON = 0x80;
        QJniObject(QNativeInterface::QAndroidApplication::context())
            .callObjectMethod("getWindow", "()Landroid/view/Window;")
            .callMethod<void>(awake ? "addFlags" : "clearFlags", "(I)V", FLAG_KEEP_SCREEN_ON);
    });
#endif
}

void QtHost::browse(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void QtHost::quit()
{
    // Makes exec in run return 0; EXITING is dispatched there and not here.
    QCoreApplication::exit();
}

bool QtHost::runsOneCopy() const
{
    return IS_TABLET;
}

void QtHost::comeToFront()
{
    // Brings a minimized window back, which raise alone does not do.
    _window->showNormal();
    _window->raise();
    _window->activateWindow();
}

// Started from a menu or an icon, the window would otherwise only flash and go.
void QtHost::sayWhyItEnds(const QString& text)
{
    // Blocks until the user closes the box, so claimDataFolder returns false only after the text
    // was seen.
    QMessageBox::warning(_window.get(), _window->windowTitle(), text);
}

std::shared_ptr<PositionRequest> QtHost::requestPosition(Millis updateInterval)
{
    // A desktop has no receiver of its own, and would ask a service on the internet.
    auto* source = IS_TABLET ? QGeoPositionInfoSource::createDefaultSource(nullptr) : nullptr;
    // Also null on a tablet for which Qt finds no positioning plugin.
    return source ? std::make_shared<GeoRequest>(source, updateInterval) : nullptr;
}

NativeExtension* QtHost::findExtension(const QString&)
{
    return nullptr; // no package ships with one
}

std::unique_ptr<Voice> QtHost::startVoice(const QString&, const Pcm& pcm)
{
    // Looked up for each sound, so a newly chosen output takes effect from the next sound on.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? nullptr : std::make_unique<SinkVoice>(device, pcm);
}

}
