#include "runtime/text/Editor.h"

#include "runtime/base/Guard.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/TextField.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QValidator>

namespace oru::inline runtime {
namespace {

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool HAS_SOFT_KEYBOARD = true;
#else
constexpr bool HAS_SOFT_KEYBOARD = false;
#endif

constexpr int NO_LIMIT = 32767;
// A line edit puts its text one pixel below its top; the drawn field at its gutter.
constexpr int TOP_MARGIN = int(TextField::GUTTER) - 1;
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

/// Zero-width and direction characters: unseen in a field, they hide in a name, count towards its limit, and turn the
/// text around them backwards wherever it is shown.
constexpr std::pair<char16_t, char16_t> INVISIBLE_FORMATS[] = {
    {u'\u061C', u'\u061C'}, {u'\u200B', u'\u200F'}, {u'\u202A', u'\u202E'},
    {u'\u2060', u'\u2064'}, {u'\u2066', u'\u2069'}, {u'\uFEFF', u'\uFEFF'},
};

bool isInvisibleFormat(QChar c)
{
    return std::ranges::any_of(INVISIBLE_FORMATS, [c](const auto& range) {
        return c.unicode() >= range.first && c.unicode() <= range.second;
    });
}

// A line break in a one-line text is invisible there, and a control character draws as a box wherever it goes.
QString withoutForbidden(QString text, const InputSettings& settings, bool multiline)
{
    text.removeIf([multiline](QChar c) {
        if (c == '\n')
            return !multiline;
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
               isInvisibleFormat(c);
    });
    if (const auto& allowed = settings.restrict)
        text = allowed->isEmpty() ? QString() : text.remove(QRegularExpression("(?![" + *allowed + "])."));
    return text;
}

/// What the settings let stand of an edited text, and where the cursor then stands. Over the limit, what came in
/// last, just before the cursor, goes: a paste is cut as a typed character is refused.
std::pair<QString, int> allowedPart(const QString& text, int cursor, const InputSettings& settings, bool multiline)
{
    QString before = withoutForbidden(text.left(cursor), settings, multiline);
    QString after = withoutForbidden(text.mid(cursor), settings, multiline);
    if (const qsizetype excess = before.size() + after.size() - settings.maxChars;
        settings.maxChars > 0 && excess > 0) {
        const qsizetype fromBefore = std::min(excess, before.size());
        before.chop(fromBefore);
        after.chop(excess - fromBefore);
    }
    for (QString* part : {&before, &after}) {
        if (!part->isEmpty() && part->back().isHighSurrogate())
            part->chop(1);
    }
    return {before + after, int(before.size())};
}

/// Holds a one-line input to its settings, whichever way the text came: typed, pasted, dropped or committed by an
/// input method.
class AllowedText final : public QValidator {
public:
    AllowedText(const NativeTextInput& input, QObject* parent) : QValidator(parent), _input(input) {}

    State validate(QString& text, int& cursor) const override
    {
        std::tie(text, cursor) = allowedPart(text, cursor, _input.settings(), false);
        return Acceptable;
    }

private:
    const NativeTextInput& _input;
};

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
        // Centred, the text would move with the height of what it holds, and stand apart from the drawn text.
        _line->setTextMargins(0, TOP_MARGIN, 0, 0);
        // The validator cuts at the limit, after it has taken out what is not allowed.
        _line->setMaxLength(NO_LIMIT);
        _line->setValidator(new AllowedText(input, _line));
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
    if (_line)
        _line->setValidator(nullptr);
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
    putText(allowed(text));
}

QString Editor::allowed(const QString& text) const
{
    return allowedPart(text, int(text.size()), _input.settings(), _area != nullptr).first;
}

void Editor::putText(const QString& text)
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

void Editor::apply()
{
    const InputSettings& settings = _input.settings();
    constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::EnterKeyType enterKeys[] = {Qt::EnterKeyDefault, Qt::EnterKeyDone, Qt::EnterKeyGo, Qt::EnterKeyNext,
                                              Qt::EnterKeySearch};
    if (!_widget)
        return;
    if (_line) {
        const QSignalBlocker quiet(_line);
        _line->setEchoMode(settings.displayAsPassword ? QLineEdit::Password : QLineEdit::Normal);
        _line->setAlignment(alignments[int(settings.format.align)] | Qt::AlignTop);
        _line->setPlaceholderText(settings.prompt);
    } else if (_area) {
        _area->setPlaceholderText(settings.prompt);
    }
    // A text given before a tighter limit.
    putText(allowed(text()));
    QPalette palette = _widget->palette();
    palette.setColor(QPalette::Text, settings.format.color);
    palette.setColor(QPalette::PlaceholderText, settings.promptColor);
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
    // A line edit's validator has done this already.
    if (_area)
        putText(allowed(text()));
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
