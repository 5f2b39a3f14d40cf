#pragma once

// How much a worker thread of the program gives way to the window's thread: the window's thread
// answers at once, on a busy machine and on one core too, while the workers take what time is
// left. The steps are nice values, per thread. Not much lower: beside other programs' work, a
// decode at nice 10 gets a tenth of a core and an album's pages fill three times slower.
enum class Yielding {
    Frames = 5,   // makes what the window shows next (a transition's frames)
    Decodes = 6,  // decodes pictures ahead, for thumbnails and for an album's slots
};

// Gives the calling thread that lower priority; a thread already at it stays as it is.
void yieldToWindow(Yielding yielding);
