#pragma once

#include <QStringList>

// A preview run ends the designer and starts it again when the preview closes. What Undo and Redo
// offered is left beside the undo copy, in "\bak.run", for the designer that comes back: the two
// switches and the redo text. It goes with the undo copy it was left with: an undo copy changed
// in between takes none of it.

// Leaves the undo state and the redo text for the designer's next start. A state that cannot be
// written is passed over: the run still starts, with Undo and Redo off when it comes back.
void leaveUndoForPreviewRun(bool canUndo, bool canRedo, const QStringList& redoText);

// Forgets what was left (the run did not start).
void forgetUndoLeftForPreviewRun();

// At a design start: the undo state left by a preview run, set again with the redo text put back
// into the designer, once. True when it was there and still goes with the undo copy.
bool takeUndoLeftForPreviewRun();
