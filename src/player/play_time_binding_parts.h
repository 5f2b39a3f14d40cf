#pragma once

class TForm3;

// The events that the play-time services' own files bind on the main window.
void bindBackgroundSongs(TForm3* form);
void bindPictureBrowserPanel(TForm3* form);
