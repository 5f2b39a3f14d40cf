#pragma once

#include "platform/services.h"

#include <QStringList>

#include <optional>

// The system's open and save dialogs on Qt's own file dialog, the same on every desktop.
enum class FileDialogMode { Open, OpenMany, Save };

// The picked files (one unless OpenMany); nullopt when cancelled.
std::optional<QStringList> runFileDialog(const FileDialogRequest& request, FileDialogMode mode);
