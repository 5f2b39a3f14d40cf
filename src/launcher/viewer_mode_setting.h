#pragma once

#include <string>

// The per-user settings store, as the program finds it: "morphalux/registry" in the user's XDG
// config folder ($HOME/.config when $XDG_CONFIG_HOME is not a full path).
std::string settingsStoreFile();

// How the viewer starts showing pictures according to the store's text: at their own size when it
// sets no display mode ("picshowpic") or sets it to 0, in best fit when it sets another number.
// A value the launcher does not read plainly is Unknown: the launcher then leaves the picture to
// the program rather than show it otherwise than the program will.
enum class ViewerMode { OwnSize, BestFit, Unknown };
ViewerMode viewerModeOf(const std::string& storeText);

// The same for the store's file; a missing store sets nothing, one that cannot be read is Unknown.
ViewerMode storedViewerMode(const std::string& file);
