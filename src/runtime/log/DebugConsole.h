#pragma once

#include "runtime/display/Stage.h"
#include "runtime/log/Logger.h"
#include "runtime/text/NativeTextInput.h"
#include "runtime/text/TextField.h"

#include <deque>

namespace oru::inline runtime {

class KeyboardEvent;
class MouseEvent;

/// The log on the screen. It is for the school's IT alone, so each opening asks for the password first;
/// with an empty password the console stays locked.
class DebugConsole final : public Container {
public:
    /// Begins to collect the log, for showing over the stage that `root` is on.
    static void start(Node& root, const QString& password);
    /// Does nothing unless the console was started.
    static void open();

    DebugConsole(Node& root, QString password);

private:
    void record(const LogEntry& entry);
    void showOver(Stage& stage);
    std::shared_ptr<TextField> addLabel(const QString& name, const QString& text, const QRectF& box);
    void onPasswordKey(const KeyboardEvent& event);
    void onDrag(const MouseEvent& event);
    void showLog();
    void close();

    Weak<Node> _root;
    QString _password;
    std::deque<QString> _lines;
    bool _unlocked = false;
    /// How many of the newest lines are scrolled out of sight.
    double _scrolledBack = 0;
    double _lastDragY = 0;
    std::shared_ptr<TextField> _log;
    std::shared_ptr<NativeTextInput> _input;
};

}
