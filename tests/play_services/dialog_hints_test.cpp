#include "player/dialog_hints.h"
#include "forms/form_list.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "platform/hint_switch.h"
#include "support/app_fixture.h"

#include <QHash>
#include <QSet>

namespace {

using DialogHints = AppTest;

// The hint switch of every control of every window, by "window.control".
QHash<QString, bool> allHintSwitches()
{
    QHash<QString, bool> switches;
    for (Form* window : allForms()) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->objectName().isEmpty())
                switches.insert(window->objectName() + QLatin1Char('.') + control->objectName(), showHint(control));
        }
    }
    return switches;
}

// The option switches a control only when the list names it rightly: a misnamed one would be
// passed over without a word.
TEST_F(DialogHints, EveryListedControlExistsOnItsWindow)
{
    start();
    QHash<QString, Form*> windows;
    for (Form* window : allForms())
        windows.insert(window->objectName(), window);

    const QList<std::pair<QString, QString>> names = hintedControlNames();
    QSet<QString> seen;
    for (const auto& [window, control] : names) {
        const QString name = window + QLatin1Char('.') + control;
        EXPECT_FALSE(seen.contains(name)) << "listed twice: " << name.toStdString();
        seen.insert(name);
        Form* form = windows.value(window);
        ASSERT_NE(form, nullptr) << window.toStdString();
        EXPECT_NE(form->findChild<QWidget*>(control), nullptr) << "no such control: " << name.toStdString();
    }
    EXPECT_EQ(names.size(), 573);
}

// Both states of the option switch exactly the listed controls, and every one of them.
TEST_F(DialogHints, TheOptionSwitchesExactlyTheListedControls)
{
    start();
    QSet<QString> listed;
    for (const auto& [window, control] : hintedControlNames())
        listed.insert(window + QLatin1Char('.') + control);

    Form6->N144->setChecked(false);
    Form3->Button10Click();
    const QHash<QString, bool> off = allHintSwitches();
    Form6->N144->setChecked(true);
    Form3->Button10Click();
    const QHash<QString, bool> on = allHintSwitches();

    ASSERT_EQ(off.keys().size(), on.keys().size());
    int switched = 0;
    for (auto it = on.cbegin(); it != on.cend(); ++it) {
        const bool isListed = listed.contains(it.key());
        EXPECT_EQ(it.value() != off.value(it.key()), isListed) << it.key().toStdString();
        if (isListed) {
            EXPECT_TRUE(it.value()) << it.key().toStdString();
            EXPECT_FALSE(off.value(it.key())) << it.key().toStdString();
            ++switched;
        }
    }
    EXPECT_EQ(switched, 573);
}

}  // namespace
