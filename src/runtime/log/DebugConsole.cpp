/*
 * Collects log lines from the moment a console is started and shows them in a panel at the right
 * of the stage once the password is typed. Entries arrive through Logger::targets() whether or not
 * the panel is open, and showLog draws them only while _unlocked is set. Leaving the stage runs
 * close, which locks the panel again but keeps the lines.
 */
#include "runtime/log/DebugConsole.h"

#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"

namespace oru::inline runtime {
namespace {

constexpr size_t LINES_KEPT = 500;
constexpr qsizetype LONGEST_LINE = 1000;
constexpr double DESIGN_HEIGHT = 768;
constexpr double WIDTH = 500;
constexpr double HEIGHT = 300;
constexpr double MARGIN = 16;
constexpr double BAR_HEIGHT = 48;
constexpr double LINE_HEIGHT = 18;
constexpr QRectF PASSWORD_BOX{MARGIN, 104, 320, 44};

std::shared_ptr<DebugConsole>& startedConsole()
{
    static auto& console = *new std::shared_ptr<DebugConsole>;
    return console;
}

}

void DebugConsole::start(Node& root, const QString& password)
{
    startedConsole() = std::make_shared<DebugConsole>(root, password);
}

void DebugConsole::open()
{
    // A console that has a stage is already open, and a root that is gone or off the stage gives
    // no place to show it.
    const auto console = startedConsole();
    if (console && !console->stage() && console->_root && console->_root.get()->stage())
        console->showOver(*console->_root.get()->stage());
}

DebugConsole::DebugConsole(Node& root, QString password) : _root(&root), _password(std::move(password))
{
    setName("console");
    Logger::targets().add({this, &DebugConsole::record});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &DebugConsole::onDrag});
    addEventListener(MouseEvent::MOUSE_MOVE, {this, &DebugConsole::onDrag});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &DebugConsole::close});
}

void DebugConsole::record(const LogEntry& entry)
{
    _lines.push_back(entry.toString().left(LONGEST_LINE));
    // One line in, one out: the count never falls, so _scrolledBack stays below it.
    if (_lines.size() > LINES_KEPT)
        _lines.pop_front();
    showLog();
}

void DebugConsole::showOver(Stage& stage)
{
    // The layout is made for a height of 768: on a stage 1536 high the scale is 2 and the panel
    // takes the rightmost 1000.
    setScale(stage.size().height() / DESIGN_HEIGHT);
    setX(stage.size().width() - WIDTH * scaleX());
    graphics().fillRect({0, 0, WIDTH, HEIGHT}, rgb(0x16202C));
    graphics().fillRect({0, 0, WIDTH, BAR_HEIGHT}, rgb(0x2B3A4D));
    graphics().fillRect(PASSWORD_BOX, Qt::white, 6);
    addLabel("title", "日志", {MARGIN, 0, 200, BAR_HEIGHT});
    addLabel("close", "关闭", {WIDTH - 64, 0, 64, BAR_HEIGHT})
        ->addEventListener(MouseEvent::CLICK, {this, &Node::removeFromParent});
    _log = addLabel("log", "请输入控制台密码", {MARGIN, BAR_HEIGHT + MARGIN, WIDTH - 2 * MARGIN, 32});
    stage.addChild(shared(this));

    _input = std::make_shared<NativeTextInput>();
    // The input is placed in stage coordinates, so its font is scaled by hand: 18 becomes 27 at a
    // scale of 1.5.
    _input->setSettings({.format = {.size = int(18 * scaleX())}, .displayAsPassword = true});
    const QRectF typed = PASSWORD_BOX.adjusted(8, 0, -8, 0);
    _input->setViewport(QRectF(localToGlobal(typed.topLeft()), localToGlobal(typed.bottomRight())));
    _input->addEventListener(KeyboardEvent::KEY_DOWN, {this, &DebugConsole::onPasswordKey});
    _input->setStage(&stage);
    _input->assignFocus();
}

std::shared_ptr<TextField> DebugConsole::addLabel(const QString& name, const QString& text, const QRectF& box)
{
    auto label = std::make_shared<TextField>();
    label->setName(name);
    label->setDefaultTextFormat({.size = 18, .color = Qt::white});
    label->setVerticalAlign(TextField::VerticalAlign::Middle);
    label->setText(text);
    label->setPos(box.topLeft());
    label->setWidth(box.width());
    label->setHeight(box.height());
    addChild(label);
    return label;
}

void DebugConsole::onPasswordKey(const KeyboardEvent& event)
{
    if (event.key != Key::Enter)
        return;
    if (_password.isEmpty() || _input->text() != _password) {
        _input->setText({});
        _log->setText("密码错误，请重新输入");
        return;
    }
    _input.reset();
    _unlocked = true;
    graphics().fillRect(PASSWORD_BOX.adjusted(-1, -1, 1, 1), rgb(0x16202C));
    // The label of the prompt turns into the log view, 300 - 64 - 16 = 220 high.
    _log->setDefaultTextFormat({.size = 14, .color = Qt::white, .leading = 2});
    _log->setVerticalAlign(TextField::VerticalAlign::Top);
    _log->setWordWrap(true);
    _log->setHeight(HEIGHT - _log->y() - MARGIN);
    showLog();
}

void DebugConsole::onDrag(const MouseEvent& event)
{
    const double y = event.stagePos.y() / scaleY();
    // Noted on moves without a pressed button too, so a drag never starts with a jump. Pulling
    // down by 36 units goes back two lines.
    const double step = y - std::exchange(_lastDragY, y);
    // Without lines, size() - 1 would wrap round to a huge upper bound.
    if (event.type() == MouseEvent::MOUSE_MOVE && stage()->pointer().isDown() && !_lines.empty()) {
        _scrolledBack = std::clamp(_scrolledBack + step / LINE_HEIGHT, 0.0, double(_lines.size() - 1));
        showLog();
    }
}

void DebugConsole::showLog()
{
    if (!_unlocked)
        return;
    const auto last = _lines.end() - int(_scrolledBack);
    QStringList shown(last - std::min<qsizetype>(last - _lines.begin(), qsizetype(_log->height() / LINE_HEIGHT)), last);
    _log->setText(shown.join('\n'));
    // Wrapped lines take several rows, so the oldest are dropped until the rest fits or one is
    // left.
    while (shown.size() > 1 && _log->numVisibleLines() < _log->numLines()) {
        shown.removeFirst();
        _log->setText(shown.join('\n'));
    }
}

void DebugConsole::close()
{
    // Has to be false once _log is gone, because record goes on calling showLog.
    _unlocked = false;
    _scrolledBack = 0;
    _input.reset();
    _log.reset();
    graphics().clear();
    while (!children().empty())
        removeChild(*children().back());
}

}
