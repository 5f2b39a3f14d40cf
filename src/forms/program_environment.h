#pragma once

#include <QString>
#include <QStringList>

// Where the program runs and what it was started with. The entry sets it from the executable's
// folder and the command line; tests set a temporary program folder and their own arguments.
struct ProgramEnvironment {
    QString programFolder;  // native path, without a trailing separator
    QStringList arguments;  // the command-line arguments, without the program's own name
};

const ProgramEnvironment& programEnvironment();
void setProgramEnvironment(const ProgramEnvironment& environment);
