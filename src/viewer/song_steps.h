#pragma once

// The music bar's four song changes.
enum class SongStep { First, Previous, Next, Last };

// The playlist index a song change goes to from an index, in a playlist of count songs:
// first 0; previous the one before, the last before the first and the first after an index
// beyond the list; next the one after, the first after the last; last the last, or the index
// itself when it is already the last or beyond.
int songIndexAfter(SongStep step, int index, int count);
