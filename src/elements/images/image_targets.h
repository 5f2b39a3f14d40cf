#pragma once

#include "model/image_section.h"

#include <QString>

class Image;

// The picture elements that the image popup menu serves, and what its commands do with each.
// Every command finds CurrentElement among them by exact comparison, case included; a name it
// does not serve changes nothing but what the command does before it looks.

// The 58 picture elements that carry the image popup menu: every picture element of the main
// window but the title bar, which has a menu of its own. Null for any other name.
const ImageElement* popupPicture(const QString& section);

// The 47 pictures with a click: every popup picture but the decoration images and the passive
// pictures ("wallforpic" and the display pictures). Only these get click and hover sounds and
// the hand cursor.
bool isActivePicture(const ImageElement& element);

// The 27 whose hover picture "图像转换" sets: the active pictures but the sub images, whose
// hover look the interface file switches for all of them at once.
bool hasHoverPictureCommand(const ImageElement& element);

// The hover picture of an element without one of its own: its default picture, but the stock
// hover pictures of the minimise and close pictures.
QString defaultHoverPicture(const ImageElement& element);

// The twelve pictures whose default picture "加入图像" shows at once when it is switched off:
// the decoration images, the passive pictures but the frame picture, and the minimise and close
// pictures. The others show it at the next load of the interface or after their hover look.
bool showsDefaultAtOnce(const ImageElement& element);

// The size "自动大小" gives back from a section without "height" and "width": 58 x 58 for the
// main, sub and decoration images, 41 x 84 for the other pictures.
ElementSize autoSizeFallback(const ImageElement& element);

// The element's picture component on the main window.
Image* pictureComponent(const ImageElement& element);
