#pragma once

#include <string>

// The per-user settings store, as the program finds it: "morphalux/registry" in the user's XDG
// config folder ($HOME/.config when $XDG_CONFIG_HOME is not a full path).
std::string settingsStoreFile();

// Whether the viewer starts showing pictures at their own size according to the store's text:
// true when it sets no display mode ("picshowpic") or sets it to 0. Any other value, or one the
// launcher does not read plainly, counts as another mode: the launcher then leaves the picture to
// the program rather than show it otherwise than the program will.
bool showsOwnSize(const std::string& storeText);

// The same for the store's file; a missing store sets nothing, one that cannot be read counts as
// another mode.
bool storeShowsOwnSize(const std::string& file);
