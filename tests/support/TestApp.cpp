/*
 * Plays the user and the passing of time for a real window. Input becomes Qt events handed
 * straight to the window or its open text input, and searches walk the display tree for shown
 * nodes. Pointer events and keys let no time pass, so whatever needs time shows only after wait(),
 * which moves the clock from one piece of due work to the next. After each step settle() lets
 * requests finish and deletes what Qt was asked to delete later.
 */
#include "support/TestApp.h"

#include "runtime/device/Window.h"
#include "runtime/http/HttpClient.h"
#include "runtime/skins/Symbol.h"
#include "runtime/text/NativeTextInput.h"
#include "runtime/text/TextField.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QThread>

namespace oru::test {
namespace {

using Nodes = std::vector<std::shared_ptr<Node>>;

// Adds a node before its children and siblings in their order, so the last one found is the
// topmost. A hidden node hides all inside it, and the starting node itself is not tested.
void collectShown(const Node& node, const std::function<bool(const Node&)>& matches, Nodes& found)
{
    const auto* container = dynamic_cast<const Container*>(&node);
    if (!container)
        return;
    for (const auto& child : container->children()) {
        if (!child->isShown())
            continue;
        if (matches(*child))
            found.push_back(child);
        collectShown(*child, matches, found);
    }
}

// Without a text it takes every field that is not empty; with one, only exact matches, even for an
// empty text.
Nodes shownFields(const Stage& stage, const std::optional<QString>& text = {})
{
    Nodes found;
    const auto matches = [&](const Node& node) {
        const auto* field = dynamic_cast<const TextField*>(&node);
        return field && (text ? field->text() == *text : !field->text().isEmpty());
    };
    collectShown(stage, matches, found);
    return found;
}

const QPointingDevice& touchScreen()
{
    // Made once and never destroyed, so that no event can outlive its device.
    static const auto& device =
        *new QPointingDevice("test screen", 1, QInputDevice::DeviceType::TouchScreen,
                             QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
    return device;
}

QWidget& openEditor(const Window& window)
{
    if (!NativeTextInput::focused() || !window.focusWidget())
        throw Error("no text input is open");
    return *window.focusWidget();
}

}

TestApp::TestApp(Device device) : device(device), host(device, home.folders())
{
    Logger::targets().add({this, [this](const LogEntry& entry) { log.push_back(entry); }});
    _window = std::make_unique<Window>(device.size);
    _window->show();
    QApplication::processEvents();
}

TestApp::~TestApp()
{
    // The window goes first, and what it left to be deleted later goes while host and home still
    // exist.
    _window.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Stage& TestApp::stage() const
{
    return _window->stage();
}

bool TestApp::hasLogged(const QString& part) const
{
    return std::ranges::any_of(log, [&](const LogEntry& entry) { return entry.message.contains(part); });
}

void TestApp::wait(Millis time)
{
    Clock& clock = Clock::instance();
    const Millis end = clock.now() + time;
    auto began = std::chrono::steady_clock::now();
    // What is due now runs even for a wait of 0 ms, which never enters the loop.
    settle();
    workDone(began);
    while (clock.now() < end) {
        began = std::chrono::steady_clock::now();
        // Stops at each piece of work and never passes the end. For a wait of 100 ms with work due
        // in 30 ms, the steps are 30 and, if nothing else comes up, 70.
        clock.advance(std::min(clock.timeToNextWork().value_or(time), end - clock.now()));
        settle();
        workDone(began);
    }
}

void TestApp::workDone(std::chrono::steady_clock::time_point began) const
{
    if (afterWork)
        afterWork(began);
}

// Runs all that is due now. Qt gets a turn only for the network, so that waiting paints nothing.
void TestApp::settle()
{
    const QDeadlineTimer patience(20s);
    Clock::instance().advance(0ms);
    // Requests that the server leaves unanswered on purpose are not waited for: with three in
    // flight and one of them silent, this ends when one is left.
    while (HttpClient::requestsInFlight() != TestServer::silentRequests()) {
        if (patience.hasExpired())
            throw Error("a request was never answered");
        QThread::usleep(100);
        QApplication::processEvents();
        // An answer can make new work due, and that work can send another request, so the count is
        // looked at again.
        Clock::instance().advance(0ms);
    }
    // A trickled byte has no answer to wait for, so it is given a moment to arrive.
    if (TestServer::hasTrickled()) {
        const QDeadlineTimer moment(20ms);
        while (!moment.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestApp::waitFrames(int count)
{
    while (count-- > 0)
        wait(Clock::instance().timeToNextFrame());
}

void TestApp::waitUntil(const std::function<bool()>& condition, Millis limit)
{
    // The limit is counted on the driven clock, not in real time.
    const Millis end = Clock::instance().now() + limit;
    for (wait(); !condition(); waitFrames()) {
        if (Clock::instance().now() >= end)
            throw Error("waited in vain; on the screen: " + shownTexts().join(" | "));
    }
}

// Each step searches inside all the nodes found by the step before, starting from the stage. For
// "securityCheckBox/ok_btn" it gathers the shown boxes and then the buttons at any depth within
// them.
Nodes TestApp::findAll(const QString& path) const
{
    Nodes found{shared(&stage())};
    for (const QString& step : path.split('/')) {
        const auto matches = [&](const Node& node) {
            return node.name() == step || (node.symbol() && node.symbol()->name() == step);
        };
        for (const auto& holder : std::exchange(found, {}))
            collectShown(*holder, matches, found);
    }
    return found;
}

std::shared_ptr<Node> TestApp::findShown(const QString& path) const
{
    const Nodes found = findAll(path);
    return found.empty() ? nullptr : found.back();
}

std::shared_ptr<Node> TestApp::findText(const QString& text) const
{
    const Nodes found = shownFields(stage(), text);
    return found.empty() ? nullptr : found.back();
}

QStringList TestApp::shownTexts() const
{
    QStringList texts;
    for (const auto& field : shownFields(stage()))
        texts.append(static_cast<const TextField&>(*field).text());
    return texts;
}

QPointF TestApp::pointOf(const Place& place) const
{
    return place.path.isEmpty() ? place.point : find(place.path)->stageBounds().center();
}

void TestApp::sendPointer(Phase phase, QPointF point)
{
    const auto began = std::chrono::steady_clock::now();
    // Reports the work on both ways out, the early return for the mouse included.
    const auto done = qScopeGuard([&] { workDone(began); });
    if (device.kind == Device::Desktop) {
        constexpr QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
        // A move has no button that changed but still has the left one held; a release names the
        // left button and has none held.
        QMouseEvent event(types[int(phase)], point, point, phase == Phase::Move ? Qt::NoButton : Qt::LeftButton,
                          phase == Phase::Release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(_window.get(), &event);
        return;
    }
    constexpr QEvent::Type types[] = {QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd};
    constexpr QEventPoint::State states[] = {QEventPoint::Pressed, QEventPoint::Updated, QEventPoint::Released};
    QTouchEvent event(types[int(phase)], &touchScreen(), Qt::NoModifier, {{0, states[int(phase)], point, point}});
    // event() is public in QObject but protected in QWidget. The call is virtual, so the window's
    // own handler runs, without QApplication's delivery in between.
    static_cast<QObject&>(*_window).event(&event);
}

void TestApp::press(const Place& place)
{
    sendPointer(Phase::Press, pointOf(place));
}

void TestApp::moveTo(const Place& place)
{
    sendPointer(Phase::Move, pointOf(place));
}

void TestApp::release(const Place& place)
{
    sendPointer(Phase::Release, pointOf(place));
}

void TestApp::tap(const Place& place)
{
    // Looked up once, so that the release lands on the same point even if the press moves or
    // removes the node.
    const QPointF point = pointOf(place);
    press(point);
    release(point);
}

void TestApp::drag(const Place& from, const Place& to, int steps)
{
    const QPointF start = pointOf(from);
    const QPointF end = pointOf(to);
    press(start);
    for (int step = 1; step <= steps; ++step) {
        waitFrames();
        // Both ends were fixed before the press. From 0 to 80 in eight steps the moves go to 10,
        // 20 and so on to 80, with a frame before each.
        moveTo(start + (end - start) * step / steps);
    }
    release(end);
}

void TestApp::type(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&openEditor(*_window), &event);
}

void TestApp::compose(const QString& text)
{
    QInputMethodEvent event(text, {});
    QApplication::sendEvent(&openEditor(*_window), &event);
}

void TestApp::paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(&openEditor(*_window), &event);
    }
}

void TestApp::pressKey(int key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        // The target is chosen for each event, because the press may end the edit, as Enter does.
        // The release then goes to the window.
        QApplication::sendEvent(NativeTextInput::focused() ? &openEditor(*_window) : _window.get(), &event);
    }
}

void TestApp::fill(const Place& place, const QString& text)
{
    tap(place);
    // Called only for its error: if the tap opened no text input, the next line would have nothing
    // to select in.
    openEditor(*_window);
    NativeTextInput::focused()->selectRange(0, int(NativeTextInput::focused()->text().size()));
    // Deleting the selection first makes an empty new text clear the field too.
    pressKey(Qt::Key_Backspace);
    type(text);
    pressKey(Qt::Key_Return);
}

Qt::InputMethodHints TestApp::inputHintsOf(const Place& place)
{
    tap(place);
    return openEditor(*_window).inputMethodHints();
}

QImage TestApp::grab() const
{
    return _window->grab().toImage();
}

void TestApp::screenshot(const QString& name) const
{
    const QString folder = TestHome::buildFolder() + "/screenshots";
    // For PNG, Qt reads this number as how little to compress, so 80 gives a larger file and no
    // loss in the picture.
    constexpr int LIGHT_COMPRESSION = 80;
    if (!QDir().mkpath(folder) || !grab().save(folder + '/' + name + ".png", nullptr, LIGHT_COMPRESSION))
        throw Error("cannot save the screenshot " + name);
}

}
