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

const QStringList TEXTS = {
    "王小明", "a", "13800138000", "x@y.cn", "", "一二三四五六七八九十一二三四五六七八九十", "'\";--", "123456", " "};
constexpr int KEYS[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Back};

}

TestApp::Place Monkey::somewhere()
{
    const QSize size = _app.stage().size();
    return QPointF(below(size.width()), below(size.height()));
}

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
    if (!NativeTextInput::focused())
        return _app.pressKey(KEYS[below(std::size(KEYS))]);
    if (below(3) == 0)
        _app.compose("xiao");
    _app.type(TEXTS[below(int(TEXTS.size()))]);
    if (below(2) == 0)
        _app.pressKey(KEYS[below(std::size(KEYS))]);
}

void Monkey::act()
{
    pickAction();
    collectSymbols(_app.stage(), _seen);
}

void Monkey::pickAction()
{
    const int roll = below(100);
    if (roll < 45) {
        _app.tap(someTarget());
    } else if (roll < 55) {
        _app.tap(somewhere());
    } else if (roll < 63) {
        const TestApp::Place place = someTarget();
        _app.tap(place);
        _app.wait(std::chrono::milliseconds(below(300)));
        _app.tap(place);
    } else if (roll < 73) {
        _app.drag(below(2) == 0 ? someTarget() : somewhere(), somewhere(), 1 + below(30));
    } else if (roll < 80) {
        typeSomething();
    } else if (roll < 98) {
        _app.wait(std::chrono::milliseconds(below(2500)));
    } else {
        // Long enough for every time-out to strike.
        _app.wait(std::chrono::milliseconds(below(30'000)));
    }
}

}
