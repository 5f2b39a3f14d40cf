#pragma once

class PicturePrefetch;

// A viewer start decodes its picture from the program's first moments, on worker threads, while
// the windows are made; the browser takes the result when it shows.

// Begins decoding the picture named on the command line as the browser will show it on this
// screen: in best fit at the largest reduction that still covers the screen; at its own size
// the part the screen shows first, and the whole picture beside it. Nothing without an argument.
void beginStartPictureDecode();

// The decodes begun at the start, handed over once, to the browser when it is made; null when
// none began.
PicturePrefetch* takeStartPictureDecode();
