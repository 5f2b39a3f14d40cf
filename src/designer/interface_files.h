#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class IniFile;

// The designer's whole-file commands share these steps.

// An information box with Yes, No and Cancel, as the designer's questions are asked; returns the
// mb::Id* of the answer.
int askYesNoCancel(const QString& text);

// The designer's save dialog for interface files, in the program folder; nullopt when cancelled.
// A place that is one of the program's own files is refused with a message and asked again.
std::optional<QString> askInterfaceSaveTarget();

// Saves the working interface file as target: a byte copy holding [sys] "keep" "true", so that
// the saved file plays. The working file itself never leaves design mode. Throws PlatformError
// when the copy fails (the target then keeps its old content).
void saveInterfaceCopy(const QString& target);

// The save command's steps: the save dialog, the overwrite question, the copy. True when the
// design was saved; the working file stays in design mode in every case.
bool saveInterfaceAs();

// The question a command asks before it replaces the design: Yes saves first and goes on once
// the design is saved, No goes on, anything else stops. Beeps first. True when the command goes
// on.
bool askToSaveFirst(const QString& question);

// Asks "当前文件存在，是否复盖当前文件？" with a beep; true when the answer is Yes.
bool confirmOverwrite();

// Runs steps, then writes [sys] "keep" "false" into the working interface file, also when the
// steps ended with a failure, which is passed on afterwards: the working file stays in design
// mode whatever happened.
void keepingDesignMode(const std::function<void()>& steps);

// Writes lines as a whole text file, each ended by CR LF, in the system's code page.
void writeFileLines(const QString& path, const QStringList& lines);

// Opens CanvasIni again on path.
void reopenCanvasIni(const QString& path);

// Applies [form3] of ini to the main window: background picture, alignment or geometry, colour.
void applyMainWindowFromSection(const IniFile& ini);
// Applies [rimform] and [move] of ini to the sprite window when it is visible in the design.
void applySpriteWindowFromSection(const IniFile& ini);
