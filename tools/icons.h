#pragma once

#include <QImage>
#include <QPoint>

// The file-type icons of the picture formats the viewer opens, the viewer's stand-ins for the
// program's own formats, the program's icon and the viewer's hand cursors.
namespace Icons {

enum class FileKind { Bmp, Jpg, Ptt, Pst };

// A sheet of paper with a folded corner, a band in the kind's colour and a mark of the kind.
QImage fileTypeIcon(FileKind kind, int size);

// A thumbnail-sized stand-in (120 x 90) for a picture the manager does not decode.
QImage viewerPlaceholder(FileKind kind);

QImage programIcon(int size);

struct Cursor {
    QImage image;  // 32 x 32 with alpha
    QPoint hotspot;
};
Cursor pointingHand();
Cursor grabbingHand();

}  // namespace Icons
