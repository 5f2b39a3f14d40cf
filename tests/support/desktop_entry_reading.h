#pragma once

#include <QString>
#include <QStringList>

// A desktop entry read as a desktop reads it, for tests of the entries the program writes: the
// string escapes of a value undone, and an Exec value split into its arguments.
namespace desktopentry {

// The value of the first line "key=..." of the entry, its escapes undone; empty when none.
QString value(const QString& entry, const QString& key);

// The arguments of an Exec value (its string escapes already undone), read as GLib and KDE read
// them: words in double quotes with their backslash escapes, words in single quotes as they
// stand, "%%" a percent sign but within single quotes; a field code ("%k") stands as a word of its own and is
// replaced by its value in fieldValues, or dropped when it has none there.
QStringList execArguments(const QString& exec, const QStringList& fieldValues = {});

}  // namespace desktopentry
