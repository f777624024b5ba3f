#include "runtime/text/Editor.h"

#include "runtime/base/Guard.h"
#include "runtime/events/KeyboardEvent.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace oru::inline runtime {
namespace {

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool HAS_SOFT_KEYBOARD = true;
#else
constexpr bool HAS_SOFT_KEYBOARD = false;
#endif

constexpr int NO_LIMIT = 32767;
constexpr const char* ENTER_KEY_PROPERTY = "enterKeyType";

/// A line edit that tells the soft keyboard what to write on its return key, and takes no input method where it is
/// told not to: QLineEdit itself answers only for its read-only state.
class LineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnterKeyType)
            return property(ENTER_KEY_PROPERTY);
        if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled))
            return false;
        return QLineEdit::inputMethodQuery(query);
    }
};

// A field that takes only Latin text says so, or a pinyin input method would compose Chinese in it.
Qt::InputMethodHints hintsFor(const InputSettings& settings)
{
    const Qt::InputMethodHints keyboards[] = {
        Qt::ImhNone,
        Qt::ImhDigitsOnly,
        Qt::ImhEmailCharactersOnly | Qt::ImhLatinOnly,
        Qt::ImhNone,
        Qt::ImhUrlCharactersOnly | Qt::ImhLatinOnly,
        Qt::ImhPreferLatin,
        Qt::ImhDialableCharactersOnly,
    };
    constexpr Qt::InputMethodHint capitals[] = {Qt::ImhNoAutoUppercase, Qt::ImhNone, Qt::ImhNone,
                                                Qt::ImhPreferUppercase};
    Qt::InputMethodHints hints = keyboards[int(settings.softKeyboardType)] | capitals[int(settings.autoCapitalize)];
    // Soft keyboards compose Chinese by prediction, so only those that type none can do without it.
    if (!settings.autoCorrect && keyboards[int(settings.softKeyboardType)] != Qt::ImhNone)
        hints |= Qt::ImhNoPredictiveText;
    if (settings.displayAsPassword)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhLatinOnly;
    return hints;
}

QString allowedPart(QString text, const InputSettings& settings)
{
    if (const auto& allowed = settings.restrict)
        text = allowed->isEmpty() ? QString() : text.remove(QRegularExpression("(?![" + *allowed + "])."));
    if (settings.maxChars > 0)
        text.truncate(settings.maxChars);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

Key keyOf(int code)
{
    if (code == Qt::Key_Return || code == Qt::Key_Enter)
        return Key::Enter;
    return code == Qt::Key_Tab || code == Qt::Key_Backtab ? Key::Next : Key::Other;
}

}

Editor::Editor(NativeTextInput& input, QWidget& surface, bool multiline) : _input(input)
{
    if (multiline) {
        _widget = _area = new QPlainTextEdit(&surface);
        _area->setFrameShape(QFrame::NoFrame);
        connect(_area, &QPlainTextEdit::textChanged, this, &Editor::onEdited);
    } else {
        _widget = _line = new LineEdit(&surface);
        _line->setFrame(false);
        connect(_line, &QLineEdit::textChanged, this, &Editor::onEdited);
    }
    _widget->setContextMenuPolicy(Qt::PreventContextMenu);
    _widget->setAttribute(Qt::WA_NoMousePropagation);
    _widget->installEventFilter(this);
    // The user can put the soft keyboard away without touching the window.
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
        if (!QGuiApplication::inputMethod()->isVisible() && QGuiApplication::platformName() != "xcb")
            guarded([this] { _input.releaseFocus(); });
    });
}

Editor::~Editor()
{
    if (!_widget)
        return;
    // The widget may be in the middle of the very event that ended its edit.
    _widget->removeEventFilter(this);
    _widget->disconnect(this);
    _widget->hide();
    _widget->deleteLater();
}

QString Editor::text() const
{
    return _line ? _line->text() : _area ? _area->toPlainText() : QString();
}

void Editor::setText(const QString& text)
{
    if (!_widget || text == this->text())
        return;
    const QSignalBlocker quiet(_widget);
    if (_line) {
        _line->setText(text);
    } else {
        _area->setPlainText(text);
        _area->moveCursor(QTextCursor::End);
    }
}

void Editor::apply(const InputSettings& settings)
{
    constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::EnterKeyType enterKeys[] = {Qt::EnterKeyDefault, Qt::EnterKeyDone, Qt::EnterKeyGo, Qt::EnterKeyNext,
                                              Qt::EnterKeySearch};
    if (!_widget)
        return;
    if (_line) {
        const QSignalBlocker quiet(_line);
        _line->setEchoMode(settings.displayAsPassword ? QLineEdit::Password : QLineEdit::Normal);
        _line->setAlignment(alignments[int(settings.format.align)] | Qt::AlignVCenter);
        if (const int limit = settings.maxChars > 0 ? settings.maxChars : NO_LIMIT; limit != _line->maxLength())
            _line->setMaxLength(limit);
    }
    QPalette palette = _widget->palette();
    palette.setColor(QPalette::Text, settings.format.color);
    palette.setColor(QPalette::Base, Qt::transparent);
    _widget->setPalette(palette);
    _widget->setFont(settings.format.toFont());
    _widget->setLocale(QLocale(settings.locale));
    const Qt::InputMethodHints hints = hintsFor(settings);
    _widget->setInputMethodHints(hints);
    // A desktop's pinyin input method may compose Chinese in spite of them, as fcitx5 does in an e-mail field. There,
    // where no soft keyboard needs it, a field of Latin text takes its keys without one, as Qt's password fields do.
    if (_line && !HAS_SOFT_KEYBOARD && (hints & Qt::ImhExclusiveInputMask))
        _line->setAttribute(Qt::WA_InputMethodEnabled, false);
    _widget->setProperty(ENTER_KEY_PROPERTY, enterKeys[int(settings.returnKeyLabel)]);
}

void Editor::place(const QRectF& viewport, bool visible)
{
    if (!_widget)
        return;
    _widget->setGeometry(viewport.toRect());
    _widget->setVisible(visible);
}

void Editor::takeFocus()
{
    if (!_widget)
        return;
    _widget->setFocus();
    QGuiApplication::inputMethod()->show();
}

void Editor::dropFocus()
{
    if (_widget)
        _widget->parentWidget()->setFocus();
    QGuiApplication::inputMethod()->hide();
}

void Editor::commitComposition()
{
    if (_composing.isEmpty() || !_widget)
        return;
    const QPointer<Editor> self(this);
    const QString composing = _composing;
    const QString before = text();
    QGuiApplication::inputMethod()->commit();
    // Some input methods throw their composition away when asked to commit it.
    if (self && text() == before) {
        QInputMethodEvent commit;
        commit.setCommitString(composing);
        QCoreApplication::sendEvent(_widget, &commit);
    }
}

std::pair<int, int> Editor::selection() const
{
    if (!_widget)
        return {};
    if (_area)
        return {_area->textCursor().anchor(), _area->textCursor().position()};
    return {_widget->inputMethodQuery(Qt::ImAnchorPosition).toInt(), _line->cursorPosition()};
}

void Editor::select(int anchor, int active)
{
    const int length = int(text().size());
    anchor = std::clamp(anchor, 0, length);
    active = std::clamp(active, 0, length);
    if (_line) {
        _line->setSelection(anchor, active - anchor);
    } else if (_area) {
        QTextCursor cursor = _area->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(active, QTextCursor::KeepAnchor);
        _area->setTextCursor(cursor);
    }
}

void Editor::onEdited()
{
    setText(allowedPart(text(), _input.settings()));
    guarded([this] { _input.dispatchEvent(Event(Event::CHANGE)); });
}

bool Editor::onKey(const QEvent& event)
{
    const Key key = keyOf(static_cast<const QKeyEvent&>(event).key());
    const bool isTyped = key == Key::Other || (key == Key::Enter && _area);
    const EventType type = event.type() == QEvent::KeyPress ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP;
    guarded([&] { _input.dispatchEvent(KeyboardEvent(type, key)); });
    return !isTyped;
}

bool Editor::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
        _composing = static_cast<QInputMethodEvent*>(event)->preeditString();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return onKey(*event);
    case QEvent::MouseButtonPress:
        guarded([this] { _input.assignFocus(); });
        return false;
    case QEvent::FocusOut:
        guarded([this] { _input.releaseFocus(); });
        return false;
    default:
        return false;
    }
}

}
