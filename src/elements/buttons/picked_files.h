#pragma once

#include <QString>

class FileDialog;

namespace buttonelements {

// Hands the file just picked in dialog to the save-file helper for the key of section (the key
// kind already in Form3->Edit10): its path goes to ScratchRelativePath cut to the stored form,
// and the helper stores it, copying a file from outside the base folder in where the user says.
// A copy that fails is reported and ends only the helper, so that the caller's test of the
// stored value still runs and no path to a missing file stays behind.
void storePickedFile(const FileDialog& dialog, const QString& section);

// The base folder followed by the stored value names an existing file (a folder does not count).
bool storedFileExists(const QString& value);

}  // namespace buttonelements
