/*
 * Turns a song change and the current playlist index into the new index, wrapping round at both
 * ends.
 */
#include "viewer/song_steps.h"

int songIndexAfter(SongStep step, int index, int count)
{
    const int last = count - 1;
    switch (step) {
    case SongStep::First:
        return 0;
    case SongStep::Previous:
        if (index > last)
            return 0;
        return index <= 0 ? last : index - 1;
    case SongStep::Next:
        return index < last ? index + 1 : 0;
    case SongStep::Last:
        // Index 7 of a count of 3 stays 7.
        return index < last ? last : index;
    }
    return index;
}
