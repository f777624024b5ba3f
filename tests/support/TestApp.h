#pragma once

#include "runtime/base/Error.h"
#include "runtime/clock/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Logger.h"
#include "support/Printers.h"
#include "support/TestHome.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace oru {
inline namespace runtime {
class Window;
}

namespace test {

/// A real window with no display, a temporary home and a host, on the hand-driven clock. Input goes in as Qt's own
/// events (touches on a tablet, the mouse on a desktop) and finds its target by real hit testing.
class TestApp : public Object {
public:
    explicit TestApp(Device device = DESKTOP);
    ~TestApp() override;

    const Device device;
    TestHome home;
    TestHost host;
    /// Every line logged since the start.
    std::vector<LogEntry> log;
    /// Told after each step of waiting and each pointer event, with the moment its work began, so that a measure can
    /// add a repaint and time the whole as a frame.
    std::function<void(std::chrono::steady_clock::time_point began)> afterWork;

    Stage& stage() const;
    Window& window() const { return *_window; }
    bool hasLogged(const QString& part) const;

    /// Lets time pass. Requests to a TestServer are answered on the way, in no time.
    void wait(Millis time = 0ms);
    void waitFrames(int count = 1);
    /// Lets time pass frame by frame until the condition holds; throws when it does not within the limit.
    void waitUntil(const std::function<bool()>& condition, Millis limit = 30s);

    /// The topmost shown node at a path like "securityCheckBox/ok_btn", or null. Each step is the name or the symbol
    /// of a node anywhere inside the step before.
    std::shared_ptr<Node> findShown(const QString& path) const;
    bool isShown(const QString& path) const { return findShown(path) != nullptr; }
    /// Every shown node at the path, bottom first.
    std::vector<std::shared_ptr<Node>> findAll(const QString& path) const;
    /// The topmost shown text field with exactly this text, or null.
    std::shared_ptr<Node> findText(const QString& text) const;
    /// The texts of all shown text fields, bottom first.
    QStringList shownTexts() const;

    /// As findShown, but throws when there is no such node of that kind.
    template <class T = Node>
    std::shared_ptr<T> find(const QString& path) const
    {
        auto node = std::dynamic_pointer_cast<T>(findShown(path));
        if (!node)
            throw Error("nothing of the kind expected is shown at \"" + path + '"');
        return node;
    }

    /// A point of the stage: given as such, or as the middle of a node or of the node at a path.
    struct Place {
        Place(QPointF point) : point(point) {}
        Place(double x, double y) : point(x, y) {}
        Place(const Node& node) : point(node.stageBounds().center()) {}
        template <class T>
        Place(const std::shared_ptr<T>& node) : Place(node ? *node : throw Error("there is no such node"))
        {}
        Place(const char* path) : path(path) {}
        Place(QString path) : path(std::move(path)) {}

        QPointF point;
        QString path;
    };

    void press(const Place& place);
    void moveTo(const Place& place);
    void release(const Place& place);
    /// A press and a release with no time between them.
    void tap(const Place& place);
    /// Presses, moves in equal steps of one frame each, and releases.
    void drag(const Place& from, const Place& to, int steps = 8);

    /// Commits text to the open text input, as an input method does.
    void type(const QString& text);
    /// Shows text in the open text input as still being composed.
    void compose(const QString& text);
    /// Pastes text into the open text input from the clipboard, as Ctrl+V does.
    void paste(const QString& text);
    /// Sends a Qt::Key to the open text input, or to the window.
    void pressKey(int key);
    /// Taps a text control, replaces its text and ends the edit with Enter.
    void fill(const Place& place, const QString& text);
    /// Taps a text control and gives the hints that its open input gives the input method; the edit stays open.
    Qt::InputMethodHints inputHintsOf(const Place& place);

    QImage grab() const;
    /// Saves the window as screenshots/<name>.png in the build folder.
    void screenshot(const QString& name) const;

private:
    enum class Phase { Press, Move, Release };

    QPointF pointOf(const Place& place) const;
    void sendPointer(Phase phase, QPointF point);
    void settle();
    void workDone(std::chrono::steady_clock::time_point began) const;

    std::unique_ptr<Window> _window;
};

}
}
