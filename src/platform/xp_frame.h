#pragma once

#include <QWidget>

// The frame that borderless dialogs of the system draw themselves: a caption bar with the
// window's caption and a close box, and a border round the window. It covers its window behind
// the window's controls; dragging the caption bar moves the window, the close box closes it.
class XpFrame : public QWidget {
public:
    explicit XpFrame(QWidget* window);

    static constexpr int kCaptionHeight = 24;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect closeBox() const;

    QPoint dragOffset_;
    bool dragging_ = false;
};
