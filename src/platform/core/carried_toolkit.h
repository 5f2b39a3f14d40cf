#pragma once

#include "platform/core/file_ops.h"

#include <QList>
#include <QString>

class HeldFolder;

// A program can carry the libraries it was built with, so that it starts on a desktop that has
// X11 or XWayland, the C library, OpenGL, fontconfig, GLib, D-Bus and the media framework with
// its base plugins, and nothing more of what the program uses: the libraries in "lib" beside it,
// which the program finds first (its run path is $ORIGIN/lib), the toolkit's plugins in
// "lib/plugins" and its Chinese texts in "lib/translations".

inline constexpr const char* kCarriedFolder = "lib";

// The module of the picture libraries that the program loads when a picture needs it, from the
// carried folder beside it (platform/picture_module.h); an album carries it with its libraries.
inline constexpr const char* kPictureModule = "libmorphalux-pictures.so";

// The library that draws drawings (SVG), which the program loads on its first drawing
// (platform/svg_drawing.h); an album carries it too, with what it needs.
inline constexpr const char* kDrawingLibrary = "librsvg-2.so.2";

// One file to carry: where it is now, and its path relative to the program's folder.
struct CarriedFile {
    QString source;
    QString relative;
    // A library whose run path is its own (elf_needs.h): its copy is made to search the
    // program's run path too, or its needs carried beside it would not be found.
    bool ownRunPath = false;
};

// The files the program file needs carried: every library that it, the running program's module
// of picture libraries, librsvg and the toolkit's plugins it loads need, one need after another,
// found where this running program found them, but for those of the desktop above and what they
// need; the module and librsvg themselves; the plugins of the toolkit it loads (the X11 platform,
// picture readers, input methods, media, secure connections); the toolkit's Chinese texts. Empty
// for a file that is no program linked to the toolkit.
QList<CarriedFile> filesToCarry(const QString& program);

// Copies a file to carry into the program's folder, held, at its relative path; throws
// PlatformError as copyFileInto() does.
void carryFile(const CarriedFile& file, HeldFolder& programFolder, Durability durability);

// The folder of the toolkit's plugins or texts a program carries beside it, empty when it
// carries none. programFolder: the folder of the running program.
QString carriedPluginFolder(const QString& programFolder);
QString carriedTranslationFolder(const QString& programFolder);
