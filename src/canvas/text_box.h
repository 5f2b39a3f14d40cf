#pragma once

class Memo;

// Puts the text box into the state its reset section describes: the reset font without styles,
// the window colour, left alignment, no bevel, no scroll bars, a single border with the 3-D
// look. Its text stays.
void resetTextBox(Memo* memo);
