#pragma once

// The link editor's "快速连接": roots the folder tree at the program folder (not for a CD
// album), keeps the editor's rows from reloading on its next activation, disables the editor,
// fits the quick link to the edited kind and shows it.
void openQuickLink();
