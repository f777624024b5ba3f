#pragma once

#include "runtime/text/NativeTextInput.h"

#include <QObject>
#include <QPointer>

class QLineEdit;
class QPlainTextEdit;

namespace oru::inline runtime {

/// The widget behind a NativeTextInput that is on a stage: a QLineEdit, or a QPlainTextEdit for several lines.
class Editor final : public QObject {
public:
    Editor(NativeTextInput& input, QWidget& surface, bool multiline);
    ~Editor() override;

    QString text() const;
    /// Holds the text to the settings, as typed text is held.
    void setText(const QString& text);
    /// Applies the input's settings.
    void apply();
    void place(const QRectF& viewport, bool visible);

    void takeFocus();
    void dropFocus();
    void commitComposition();

    /// The anchor and the active end.
    std::pair<int, int> selection() const;
    void select(int anchor, int active);

private:
    /// What the settings let stand of a whole text.
    QString allowed(const QString& text) const;
    /// Puts the text in the widget as it is, without telling anyone.
    void putText(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onEdited();
    bool onKey(const QEvent& event);

    NativeTextInput& _input;
    QPointer<QWidget> _widget;
    QPointer<QLineEdit> _line;
    QPointer<QPlainTextEdit> _area;
    QString _composing;
};

}
