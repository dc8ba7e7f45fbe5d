/*
 * Builds Qt events and passes them to QApplication::sendEvent, which delivers them directly and
 * returns after they are handled, so a test can check the result on its next line. The click
 * helpers combine the single-event ones.
 */
#pragma once
// Keys and mouse clicks sent to a widget as the user would make them.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace varnika::ui::test {

inline void keyClick(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

inline void keyClicks(QWidget* w, const QString& text) {
    // Qt's letter key codes equal the upper-case characters, while the text keeps the typed case:
    // "b" sends Qt::Key_B with text "b", and "*" sends Key_unknown with text "*".
    for (QChar c : text) keyClick(w, c.isLetterOrNumber() ? int{c.toUpper().unicode()} : int{Qt::Key_unknown}, QString(c));
}

inline void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    // The buttons argument is the state after the event, so a release reports none held.
    QMouseEvent e(type, QPointF(at), global, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void mousePress(QWidget* w, QPoint at) { mouse(w, QEvent::MouseButtonPress, at); }
inline void mouseRelease(QWidget* w, QPoint at) { mouse(w, QEvent::MouseButtonRelease, at); }
inline void mouseClick(QWidget* w, QPoint at) {
    mousePress(w, at);
    mouseRelease(w, at);
}
inline void mouseDoubleClick(QWidget* w, QPoint at) { mouse(w, QEvent::MouseButtonDblClick, at); }

}  // namespace varnika::ui::test
