#pragma once

// Finish: the designer's command that writes the design as a stand-alone album folder. It
// disables the album windows, hides the designer and the palette and shows the output dialog;
// Save in the dialog starts the progress window, which copies the album folder.
void openAlbumBuilder();
