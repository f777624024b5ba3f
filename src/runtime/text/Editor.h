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
    void setText(const QString& text);
    void apply(const InputSettings& settings);
    void place(const QRectF& viewport, bool visible);

    void takeFocus();
    void dropFocus();
    void commitComposition();

    /// The anchor and the active end.
    std::pair<int, int> selection() const;
    void select(int anchor, int active);

private:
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
