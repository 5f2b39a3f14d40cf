#pragma once

#include <QString>

// What became of a picture the user was asked to delete.
enum class PictureDeletion {
    Kept,     // the user said no
    Deleted,  // the file is gone: in the desktop's trash, or deleted for good after a yes to that
    Failed    // the file could not be deleted; the user was told
};

// Deletes a picture file on the user's yes to a question that names it: into the desktop's
// trash, from where it can be brought back. Where no trash can take it, a second question says
// that the delete is permanent, and only its yes deletes the file. A file that is not there any
// more (or that is no file) counts as deleted.
PictureDeletion deletePictureFile(const QString& path);
