#pragma once

// The image popup's "页数设置" for the page picture ("pageforpic") or the changing picture
// ("changeforpic"): stops the slide show, prepares the picture list editor for the element named
// by CurrentElement, starts loading its list and shows it, the album windows disabled and the
// designer and the palette hidden.
void openPictureListEditor();
