#pragma once

#include <functional>
#include <utility>

// Runs an event handler. A failure in it (a PlatformError or any other exception) ends the
// handler, is reported through the services object's error box and the program goes on, as the
// system's platform did with its default error box. Nothing is thrown out of it.
void runGuarded(const std::function<void()>& handler);

// Wraps a handler so that each call is guarded.
template <class F>
std::function<void()> guarded(F&& f)
{
    return [fn = std::forward<F>(f)]() { runGuarded(fn); };
}
