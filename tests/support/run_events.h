#pragma once

#include <functional>

// Runs the event loop until done() holds; true when it does. A generous bound proves only that
// it comes.
bool runEventsUntil(const std::function<bool()>& done);

// Runs the event loop until the main window's sub images show the pictures of the page applied
// last, which are decoded off the window's thread; true when they do.
bool pagePicturesLanded();
