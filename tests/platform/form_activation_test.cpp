#include "platform/controls/form.h"

#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

// A hidden window that the desktop still reports active, as when its focus change arrives after
// the program hid it: its activation must not run again (the start-up window's would load the
// interface a second time over the album's first page).
TEST(FormActivation, lateActivationOfAHiddenWindowRunsNothing)
{
    Form first(QStringLiteral("First"), QString());
    Form second(QStringLiteral("Second"), QString());
    int firstActivations = 0;
    first.onActivate = [&] { ++firstActivations; };
    first.show();
    first.activateForm();
    ASSERT_EQ(firstActivations, 1);
    first.hide();
    second.show();
    second.activateForm();

    QApplication::setActiveWindow(&first);
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&first, &change);
    EXPECT_EQ(firstActivations, 1);

    // Shown again, its activation runs as before.
    first.show();
    QApplication::setActiveWindow(&first);
    QApplication::sendEvent(&first, &change);
    EXPECT_EQ(firstActivations, 2);
}

}  // namespace
