#pragma once

#include <QList>
#include <QString>

// A program can carry the toolkit it was built with, so that it starts on a desktop that has X11
// or XWayland, the C library and the media framework but no toolkit: the libraries in "lib"
// beside it, which the program finds first (its run path is $ORIGIN/lib), the toolkit's plugins
// in "lib/plugins" and its Chinese texts in "lib/translations".

inline constexpr const char* kCarriedFolder = "lib";

// The module of the picture libraries that the program loads when a picture needs it, from the
// carried folder beside it (platform/picture_module.h); an album carries it with its libraries.
inline constexpr const char* kPictureModule = "libmorphalux-pictures.so";

// One file to carry: where it is now, and its path relative to the program's folder.
struct CarriedFile {
    QString source;
    QString relative;
};

// The files the program file needs carried: the toolkit's libraries it and its plugins load,
// found where this running program found them, with the few other libraries a desktop cannot be
// counted on to have; the running program's module of picture libraries; the plugins of the toolkit it loads (the X11
// platform, picture readers, input methods, media, secure connections); the toolkit's Chinese texts. Empty for a file
// that is no program linked to the toolkit.
QList<CarriedFile> filesToCarry(const QString& program);

// The folder of the toolkit's plugins or texts a program carries beside it, empty when it
// carries none. programFolder: the folder of the running program.
QString carriedPluginFolder(const QString& programFolder);
QString carriedTranslationFolder(const QString& programFolder);
