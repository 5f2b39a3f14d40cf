#pragma once

// Starting the program again: New and the preview run end this instance and start a new one
// from the program folder.

// Starts the program's own executable, found in the program folder, as a new instance; false
// (after telling the user) when it cannot be started.
bool startOwnExecutable();

// Closes the start-up window, which ends this instance with its close handling.
void closeStartupWindow();
