/*
 * Picks random actions by weight and carries them out on the application under test. Targets come
 * from a walk through the tree of shown nodes, so taps mostly land on something that reacts. Each
 * action is noted before it is done, so the history includes the one that caused a fault. After
 * each action the symbols then on the screen are added to the set of those seen.
 */
#include "robustness/Monkey.h"

#include "runtime/display/Button.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/skins/Symbol.h"
#include "runtime/text/NativeTextInput.h"

namespace oru::test {
namespace {

bool takesTaps(const Node& node)
{
    return dynamic_cast<const Button*>(&node) ||
           std::ranges::any_of(std::initializer_list<EventType>{MouseEvent::CLICK, MouseEvent::MOUSE_DOWN},
                               [&](EventType type) { return node.hasEventListener(type); });
}

// A hidden child is skipped with everything inside it, even if the inner nodes count as shown
// themselves.
void collectSymbols(const Container& container, std::set<QString>& seen)
{
    for (const auto& child : container.children()) {
        if (!child->isShown())
            continue;
        if (child->symbol())
            seen.insert(child->symbol()->name());
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            collectSymbols(*inner, seen);
    }
}

// Parents are added before their children and earlier siblings before later ones, so the last
// entry is the one latest in the tree. A container whose centre is off the screen is still
// searched, as its children may lie on it.
void collectTargets(const Container& container, const QRectF& screen, std::vector<std::shared_ptr<Node>>& found)
{
    for (const auto& child : container.children()) {
        if (!child->isShown())
            continue;
        if (takesTaps(*child) && screen.contains(child->stageBounds().center()))
            found.push_back(child);
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            collectTargets(*inner, screen, found);
    }
}

// Includes empty and blank text, a long name, and quotes that would break an SQL statement put
// together without escaping.
const QStringList TEXTS = {
    "王小明", "a", "13800138000", "x@y.cn", "", "一二三四五六七八九十一二三四五六七八九十", "'\";--", "123456", " "};
constexpr int KEYS[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Back};

}

TestApp::Place Monkey::somewhere()
{
    const QSize size = _app.stage().size();
    return QPointF(below(size.width()), below(size.height()));
}

// One time in three takes the last target, otherwise draws evenly among all of them. With four
// targets the last one thus gets 1/3 + 2/3 * 1/4, or half of the taps.
TestApp::Place Monkey::someTarget()
{
    std::vector<std::shared_ptr<Node>> targets;
    collectTargets(_app.stage(), QRectF(QPointF(), _app.stage().size()), targets);
    if (targets.empty())
        return somewhere();
    // The top of the pile is what a child sees first.
    const size_t index = below(3) == 0 ? targets.size() - 1 : size_t(below(int(targets.size())));
    return targets[index]->stageBounds().center();
}

void Monkey::typeSomething()
{
    note("keys");
    // Without a focused field there is nowhere to type, so a single key is pressed instead.
    if (!NativeTextInput::focused())
        return _app.pressKey(KEYS[below(std::size(KEYS))]);
    if (below(3) == 0)
        _app.compose("xiao");
    _app.type(TEXTS[below(int(TEXTS.size()))]);
    if (below(2) == 0)
        _app.pressKey(KEYS[below(std::size(KEYS))]);
}

void Monkey::note(const QString& action)
{
    // The thirteenth entry pushes out the oldest.
    constexpr qsizetype KEPT = 12;
    _history.append(action);
    if (_history.size() > KEPT)
        _history.removeFirst();
}

void Monkey::note(const QString& action, const TestApp::Place& place)
{
    note(QString("%1 at %2,%3").arg(action).arg(place.point.x()).arg(place.point.y()));
}

void Monkey::act()
{
    pickAction();
    collectSymbols(_app.stage(), _seen);
}

void Monkey::pickAction()
{
    // Of 100 rolls, 45 tap a target, 10 tap anywhere, 8 double-tap, 10 drag, 7 type and 20 wait.
    const int roll = below(100);
    if (roll < 45) {
        const TestApp::Place place = someTarget();
        note("tap", place);
        _app.tap(place);
    } else if (roll < 55) {
        const TestApp::Place place = somewhere();
        note("tap", place);
        _app.tap(place);
    } else if (roll < 63) {
        const TestApp::Place place = someTarget();
        note("double tap", place);
        _app.tap(place);
        // The second tap goes to the same point even if the first has changed what lies there.
        _app.wait(std::chrono::milliseconds(below(300)));
        _app.tap(place);
    } else if (roll < 73) {
        const int steps = 1 + below(30);
        // Both ends are drawn in separate statements, which fixes the order of the draws; a seed
        // therefore replays the same drag.
        const TestApp::Place to = somewhere();
        const TestApp::Place from = below(2) == 0 ? someTarget() : somewhere();
        note("drag", from);
        _app.drag(from, to, steps);
    } else if (roll < 80) {
        typeSomething();
    } else {
        // Now and then long enough for every time-out to strike.
        const int wait = roll < 98 ? below(2500) : below(30'000);
        note(QString("wait %1 ms").arg(wait));
        _app.wait(std::chrono::milliseconds(wait));
    }
}

}
