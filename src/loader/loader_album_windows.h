#pragma once

class LoaderRun;

// Finishing steps of the loader on the album windows.
void applyMagnifierSize(LoaderRun& run);
void placeSpriteWindow(LoaderRun& run);
void applyEndWindowSection(LoaderRun& run);
void applySettingsWindowSection(LoaderRun& run);
void applyAboutWindowSection(LoaderRun& run);

// Starts decoding the pictures these steps will load, so that they find them decoded.
void prefetchWindowPictures(LoaderRun& run);
