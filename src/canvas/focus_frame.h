#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// The focus frame: a closed outline of pen width 2 drawn over the main window round the element
// (or the design surface) released last. It is not stored anywhere: drawing the next one takes
// the last one away, and so does the next mouse press on the window, which may start moving
// what it outlines. It lies above every control but never takes the mouse.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* window);
    ~FocusFrame() override;

    // Outlines bounds, a rectangle of the window's client area, through its five corner points.
    void outline(const QRect& bounds, const QColor& color);
    void clear();

    QRect bounds() const { return bounds_; }
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect bounds_;
    QColor color_;
};

// Draws the focus frame round bounds (client coordinates of window) in the designer's focus
// colour, while the designer's "控件焦点提示" is ticked; the window is drawn afresh first, which
// takes its last frame away. The main window and the album windows being designed use it.
void drawFocusFrame(QWidget* window, const QRect& bounds);
