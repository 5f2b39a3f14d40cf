#pragma once

#include "platform/picture.h"

#include <QString>
#include <QStringList>

// The default pictures the elements are given when they are added or deleted lie in the program
// folder. A command that gives an element its default picture loads the picture before it writes
// anything: one that is missing or cannot be read ends the command with one message, and the
// interface file stays as it was, never half written.

// The picture of the program folder plus storedPath; throws PlatformError saying that nothing was
// changed, and why.
Picture defaultPicture(const QString& storedPath);

// The stored path of the default picture an add or a delete gives the element of a section: the
// pictures', the title bar's and the sprite window's; empty for every other section.
QString defaultPictureOf(const QString& section);

// Loads the default picture of every section that has one, before a command that resets several
// elements writes into the first; throws as defaultPicture does.
void checkDefaultPictures(const QStringList& sections);
