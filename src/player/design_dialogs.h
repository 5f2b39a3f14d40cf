#pragma once

#include <functional>

// The dialogs that the main window's design commands open and that are made and defined in the
// folders above the player. The start installs them when it creates the windows
// (start/all_forms.cpp).
struct DesignDialogs {
    // Fills the window-adjustment settings from the design's [form20] and shows them.
    std::function<void()> showWindowAdjustSettings;
};

DesignDialogs& designDialogs();
