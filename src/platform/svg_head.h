#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A drawing (SVG) is told by its content: XML text whose first element is svg, perhaps after a
// declaration, comments (a licence), processing instructions and a document type, however long
// they are.
enum class SvgHead {
    Svg,
    NotSvg,
    Undecided,  // the bytes end before the first element: more of the file tells
};
SvgHead svgHeadOf(QByteArrayView head);

// The first count bytes of a regular file, as readFileHead gives them, and more of an XML text
// whose first element comes later, up to a bound, so that the head tells a drawing wherever its
// svg element starts while no large file is read whole.
QByteArray readPictureHead(const QString& nativePath, qint64 count);
