#pragma once

#include <QStringList>

#include <functional>

// The dialogs that the main window's design commands open and that are made and defined in the
// folders above the player (the album windows' window-adjustment settings, the designer's
// interface list). The start installs them when it creates the windows
// (start/all_forms.cpp).
struct DesignDialogs {
    // Fills the window-adjustment settings from the design's [form20] and shows them.
    std::function<void()> showWindowAdjustSettings;
    // Fills the interface list's six rows with the further interfaces given and shows it.
    std::function<void(const QStringList& skins)> showInterfaceList;
};

DesignDialogs& designDialogs();
