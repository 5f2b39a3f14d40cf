#pragma once

// How much a worker thread of the program gives way to the window's thread: the window's thread
// answers at once, on a busy machine and on one core too, while the workers take what time is
// left. The steps are nice values, per thread.
enum class Yielding {
    Frames = 5,    // makes what the window shows next (a transition's frames)
    Decodes = 10,  // decodes pictures ahead or for thumbnails
};

// Gives the calling thread that lower priority; a thread already at it stays as it is.
void yieldToWindow(Yielding yielding);
