#include "design/undo_state.h"
#include "design/file_copy.h"
#include "tool_bars_fixture.h"

#include "platform/handler_guard.h"

#include <QList>
#include <QObject>
#include <utility>

namespace {

using UndoStateFollowers = ToolBarsTest;

using State = std::pair<bool, bool>;

State shownByDesigner()
{
    return {Form6->N17->isEnabled(), Form6->N18->isEnabled()};
}

// What the designer's Undo and Redo offer follows what the user did: nothing at first, Undo after a
// change, Redo after the undo, Undo again after the redo and after a further change.
TEST_F(UndoStateFollowers, DesignerUndoAndRedoFollowTheUsersChangesUndoesAndRedoes)
{
    startTools("[sbutton1]\r\nvisible=true\r\n[slabel1]\r\nvisible=true\r\n");
    EXPECT_EQ(shownByDesigner(), State(false, false));
    const auto deleteElement = [](const char* section) {
        Form3->elementComponent(QLatin1String(section))->show();
        shared().CurrentElement = QLatin1String(section);
        Form7->N1Click();
    };

    deleteElement("sbutton1");
    EXPECT_EQ(key("sbutton1", "visible"), "false");
    EXPECT_EQ(shownByDesigner(), State(true, false));
    Form6->N17->click();
    EXPECT_EQ(key("sbutton1", "visible"), "true");
    EXPECT_EQ(shownByDesigner(), State(false, true));
    Form6->N18->click();
    EXPECT_EQ(key("sbutton1", "visible"), "false");
    EXPECT_EQ(shownByDesigner(), State(true, false));
    deleteElement("slabel1");
    EXPECT_EQ(shownByDesigner(), State(true, false));
    Form6->N17->click();
    EXPECT_EQ(key("slabel1", "visible"), "true");
    EXPECT_EQ(key("sbutton1", "visible"), "false");
    EXPECT_EQ(shownByDesigner(), State(false, true));
    EXPECT_TRUE(services->errors().isEmpty());
}

// The undo copy, the undo and the redo announce the state to every follower, not only to the
// designer's items.
TEST_F(UndoStateFollowers, UndoCopyUndoAndRedoAnnounceTheState)
{
    startDesigner("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\n");
    QObject follower;
    QList<State> heard;
    QObject::connect(&UndoState::instance(), &UndoState::changed, &follower, [&heard](bool canUndo, bool canRedo) {
        heard.append({canUndo, canRedo});
    });

    runGuarded([] { TakeUndoCopy(); });
    Form6->N17->click();
    Form6->N18->click();

    EXPECT_EQ(heard, (QList<State>{{true, false}, {false, true}, {true, false}}));
    EXPECT_EQ(shownByDesigner(), State(true, false));
}

}  // namespace
