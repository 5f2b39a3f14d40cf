#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

// The focus frame: a closed outline of pen width 2 drawn over the main window round the element
// (or the design surface) released last. It is not stored anywhere: drawing the next one takes
// the last one away, and so does the next mouse press on the window, which may start moving
// what it outlines. While it stays, it follows its element: moved or resized by other means (a
// settings dialog) the element is outlined where it now is, and hidden it loses the frame. It
// lies above every control but never takes the mouse.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* window);
    ~FocusFrame() override;

    // Outlines a control of the window through the five corner points of its bounds.
    void outline(QWidget* target, const QColor& color);
    void clear();

    QRect bounds() const { return bounds_; }
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays the frame over the target's bounds in the window's client coordinates.
    void follow();

    QPointer<QWidget> target_;
    QRect bounds_;
    QColor color_;
};

// Draws the focus frame round control (an element or the design surface of the window that
// holds it) in the designer's focus colour, while the designer's "控件焦点提示" is ticked; the
// window is drawn afresh first, which takes its last frame away. The main window and the album
// windows being designed use it.
void drawFocusFrame(QWidget* control);
