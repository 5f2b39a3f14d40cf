#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program folder of this run: the viewer reads the executable's folder; the designer and an
// album take the folder chooseProgramFolder gives. Without one that can be written it says so in
// one message box and gives nothing: the program then ends.
std::optional<QString> startProgramFolder(const QStringList& arguments);
