#include "design/undo_state.h"
#include "design/file_copy.h"
#include "designer_fixture.h"

#include "platform/handler_guard.h"

#include <QList>
#include <QObject>
#include <utility>

namespace {

using UndoStateFollowers = DesignerTest;

using State = std::pair<bool, bool>;

State shownByDesigner()
{
    return {Form6->N17->isEnabled(), Form6->N18->isEnabled()};
}

TEST_F(UndoStateFollowers, DesignerUndoAndRedoShowTheStateJustSet)
{
    startDesigner();
    for (const State& state : {State{true, false}, State{false, true}, State{true, true}, State{false, false}}) {
        UndoState::instance().set(state.first, state.second);
        EXPECT_EQ(shownByDesigner(), state);
    }
}

// Items set by other means show the state again at the next set, even one that repeats the last.
TEST_F(UndoStateFollowers, RepeatedStateIsShownAgain)
{
    startDesigner();
    UndoState::instance().set(true, false);
    Form6->N17->setEnabled(false);
    Form6->N18->setEnabled(true);

    UndoState::instance().set(true, false);

    EXPECT_EQ(shownByDesigner(), State(true, false));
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
