#pragma once

#include "platform/controls/vcl_control.h"

class QHBoxLayout;

// A tool bar: a row of controls, usually flat speed buttons, from left to right in the order
// they were added. It takes the height of its tallest control, at least buttonHeight + 4.
class ToolBar : public VclControl<QWidget> {
public:
    explicit ToolBar(QWidget* parent = nullptr);

    // Puts a control at the end of the row; the tool bar becomes its parent. The control keeps
    // the size it has, as tool buttons do.
    void addControl(QWidget* control);

    int buttonHeight() const { return buttonHeight_; }
    void setButtonHeight(int h);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
    int buttonHeight_ = 22;
};
