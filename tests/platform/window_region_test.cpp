#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"

#include <gtest/gtest.h>

namespace {

// Cutting a window to its controls keeps the visible direct children; the controls on a panel
// count through the panel's rectangle, hidden controls not at all.
TEST(WindowRegion, cutToVisibleControlsAndRestoredToTheWholeWindow)
{
    Form form(QStringLiteral("Window"), QString());
    form.resize(200, 100);
    auto* shape = new Shape(&form);
    shape->setBounds(10, 10, 30, 20);
    auto* panel = new Panel(&form);
    panel->setBounds(100, 50, 50, 40);
    auto* onPanel = new Label(panel);
    onPanel->setBounds(0, 0, 80, 80);
    auto* hidden = new Label(&form);
    hidden->setBounds(60, 60, 20, 20);
    hidden->hide();

    const QRegion expected = QRegion(10, 10, 30, 20) + QRegion(100, 50, 50, 40);
    EXPECT_EQ(form.visibleControlsRegion(), expected);

    form.setWindowRegion(form.visibleControlsRegion());
    EXPECT_EQ(form.mask(), expected);

    form.restoreWindowRegion();
    EXPECT_TRUE(form.mask().isEmpty());
}

// A window cut to no control at all shows nothing, rather than the whole window.
TEST(WindowRegion, emptyRegionLeavesNothingOfTheWindow)
{
    Form form(QStringLiteral("Window"), QString());
    form.resize(200, 100);
    form.setWindowRegion(QRegion());
    EXPECT_FALSE(form.mask().isEmpty());
    EXPECT_FALSE(form.mask().intersects(form.rect()));
}

}  // namespace
