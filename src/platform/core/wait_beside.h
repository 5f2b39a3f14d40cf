#pragma once

#include <functional>

// Runs work on a thread of its own while this thread's event loop goes on turning, and returns
// what work returned once it has ended; an exception of work is thrown here. For a wait on the
// disk that may take seconds: the windows go on painting and their timers on firing, while the
// user's input waits until the work has ended, as it would have without the thread.
bool waitBeside(const std::function<bool()>& work);
