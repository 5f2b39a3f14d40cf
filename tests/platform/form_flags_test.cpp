#include "platform/controls/form.h"

#include <gtest/gtest.h>

namespace {

Qt::WindowType windowType(const Form& form)
{
    return Qt::WindowType(int(form.windowFlags() & Qt::WindowType_Mask));
}

// A window without a taskbar button becomes a tool window whatever its border, so that it also
// stays above the full-screen window it floats over; with its button back it is what its border
// makes it.
TEST(FormFlags, windowWithoutTaskbarButtonIsAToolWindow)
{
    const struct {
        Form::BorderStyle border;
        Qt::WindowType withButton;
    } cases[] = {
        {Form::BorderNone, Qt::Window},
        {Form::BorderSingle, Qt::Window},
        {Form::BorderDialog, Qt::Dialog},
        {Form::BorderToolWindow, Qt::Tool},
    };
    for (const auto& c : cases) {
        Form form(QStringLiteral("Window"), QString());
        form.setBorderStyle(c.border);
        form.setFormStyle(Form::StayOnTop);
        EXPECT_EQ(windowType(form), c.withButton) << int(c.border);

        form.setShowInTaskbar(false);
        EXPECT_EQ(windowType(form), Qt::Tool) << int(c.border);
        EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);

        form.setShowInTaskbar(true);
        EXPECT_EQ(windowType(form), c.withButton) << int(c.border);
    }
}

TEST(FormFlags, hidingAllTaskbarButtonsTurnsEveryWindowIntoAToolWindowAndBack)
{
    Form form(QStringLiteral("Window"), QString());
    form.setBorderStyle(Form::BorderSingle);
    Form::setTaskbarButtonsHidden(true);
    EXPECT_EQ(windowType(form), Qt::Tool);
    Form::setTaskbarButtonsHidden(false);
    EXPECT_EQ(windowType(form), Qt::Window);
}

}  // namespace
