/*
 * A single shared instance that relays every undo and redo state as a signal.
 */
#include "design/undo_state.h"

UndoState& UndoState::instance()
{
    static UndoState state;
    return state;
}

void UndoState::set(bool canUndo, bool canRedo)
{
    emit changed(canUndo, canRedo);
}
