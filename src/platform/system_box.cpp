/*
 * Dresses a dialog as a frameless, always-on-top box with an XpFrame child, and centres it over
 * its owner's window or the screen, kept inside the screen's available area.
 */
#include "platform/system_box.h"

#include "platform/xp_frame.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kBorder = 3;

}  // namespace

void dressAsSystemBox(QWidget* box)
{
    box->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    new XpFrame(box);
    // The box's own layout keeps clear of the caption bar and the border.
    box->setContentsMargins(kBorder, XpFrame::kCaptionHeight, kBorder, kBorder);
}

void placeOverOwner(QWidget* box)
{
    const QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : box->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect target = area;
    if (owner) {
        const QRect whole = owner->frameGeometry();
        const QRect shown = whole & area;
        // The owner's visible part is the target only when at least half its width and half its
        // height are on screen: an 800-wide window with 300 pixels showing falls back to the whole
        // area.
        if (shown.width() * 2 >= whole.width() && shown.height() * 2 >= whole.height())
            target = shown;
    }
    QRect placed(QPoint(0, 0), box->frameGeometry().size());
    placed.moveCenter(target.center());
    // The upper bound is raised to the area's edge, so a box larger than the area is pinned to its
    // top-left edge.
    box->move(qBound(area.left(), placed.left(), qMax(area.left(), area.right() + 1 - placed.width())),
              qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() + 1 - placed.height())));
}
