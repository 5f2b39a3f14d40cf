#pragma once

#include <QString>

#include <optional>

// The designer starts a few Windows tools by name. Here each stands for the desktop's own program
// of that kind, the first of a few well-known ones found on PATH:
//   "notepad.exe"  -> text editor: gedit, gnome-text-editor, mousepad, kate, kwrite, xed, pluma,
//                     featherpad, leafpad
//   "calc.exe"     -> calculator: gnome-calculator, kcalc, galculator, mate-calc, qalculate-gtk,
//                     xcalc
//   "mspaint.exe"  -> paint program: pinta, kolourpaint, mtpaint, drawing, gimp
//   "sndrec32.exe" -> sound recorder: gnome-sound-recorder, audacity
// The name is matched without regard to case, with or without a folder and the ".exe".
// nullopt: the program is none of these tools. Otherwise the path of the desktop's program,
// empty when none of its stand-ins is installed.
std::optional<QString> desktopToolFor(const QString& program);
