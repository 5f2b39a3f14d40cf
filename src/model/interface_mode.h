#pragma once

#include "platform/core/ini_file.h"

// The mode an interface file asks for, by one rule wherever the program tells design from play:
// [sys] "keep" exactly "true" plays the interface; anything else ("false", a missing key, "True",
// "1") designs it.
bool playsInterface(const IniFile& ini);

// A finished album playing: the program folder's interface file plays and no preview run is
// going on ([sys] "tryrun" and "newtryrun" both "false", as when missing). Such an album writes
// nothing into its folder.
bool playsFinishedAlbum(const IniFile& sys);

// True when [sys] "keep" of the file (stored, Windows-style or native path) reads exactly "true"
// or "false": the file is an interface file. Reads only.
bool isInterfaceFile(const QString& path);
