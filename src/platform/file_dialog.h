#pragma once

#include "platform/services.h"

#include <QStringList>

#include <optional>

// The system's open and save dialogs on Qt's own file dialog, the same on every desktop.
enum class FileDialogMode { Open, OpenMany, Save };

// The picked files (one unless OpenMany); nullopt when cancelled.
std::optional<QStringList> runFileDialog(const FileDialogRequest& request, FileDialogMode mode);

// The folder dialog: the picked folder; nullopt when cancelled.
std::optional<QString> runFolderDialog(const QString& title, const QString& initialDir);

// Files and folders (native paths) that no dialog shows: the program's own records beside the
// user's files, which are none of the user's business. Replaces the list before.
void hideFromFileDialogs(const QStringList& paths);
