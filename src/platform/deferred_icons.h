#pragma once

// The style's standard icons (folders in trees, the menu bar's overflow arrow, message-box
// symbols) are read from their image files when they are first drawn or measured, not when a
// control asks for them: creating a window that holds such a control reads no image file and
// loads none of Qt's picture readers.
//
// Makes the application's style hand out such icons; the style is otherwise unchanged. Once per
// application; later calls change nothing.
void deferStandardIcons();
