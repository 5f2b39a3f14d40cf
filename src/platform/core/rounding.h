#pragma once

#include <cmath>

// Rounds to the nearest integer with halves going to the even neighbour, as the system's
// arithmetic does when it centres windows and pictures (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
inline int roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5)
        return int(down) + 1;
    if (fraction < 0.5)
        return int(down);
    const int even = int(down);
    return even % 2 == 0 ? even : even + 1;
}

// Where a length `own` starts when it is centred on the span of `extent` from `start` (a window
// on the main window or on the screen): start + extent / 2 - own / 2, rounded as a whole. Adding
// the start after rounding the halves would put an odd start one pixel off.
inline int centredStart(int start, int extent, int own)
{
    return roundHalfEven(start + extent / 2.0 - own / 2.0);
}
