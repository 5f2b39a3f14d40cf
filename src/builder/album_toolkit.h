#pragma once

class TForm33;

// The album carries beside its player what the player needs that a friend's desktop may lack: the
// libraries it and the toolkit's plugins load, those plugins and the toolkit's texts
// (carried_toolkit.h). Copied at the end of a run, before the album is flushed to the disk, into
// the album folder's "lib"; a player that is no program linked to the toolkit carries nothing. A
// link in the album folder where a file goes stops the run, as for every file of the album.
void carryPlayerToolkit(const TForm33& window);
