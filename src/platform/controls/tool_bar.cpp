#include "platform/controls/tool_bar.h"

#include <QHBoxLayout>
#include <QPainter>

ToolBar::ToolBar(QWidget* parent) : VclControl<QWidget>(parent), row_(new QHBoxLayout(this))
{
    row_->setContentsMargins(2, 2, 2, 2);
    row_->setSpacing(0);
    row_->addStretch(1);
    setMinimumHeight(buttonHeight_ + 4);
}

void ToolBar::addControl(QWidget* control)
{
    control->setFixedSize(control->size());
    // Before the closing stretch, so that the row stays packed to the left.
    row_->insertWidget(row_->count() - 1, control);
}

void ToolBar::setButtonHeight(int h)
{
    buttonHeight_ = h;
    setMinimumHeight(h + 4);
}

void ToolBar::paintEvent(QPaintEvent*)
{
    // A flat bar with the etched line the system draws along its top edge.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 1, width() - 1, 1);
}
