#pragma once

#include "sample_album.h"

#include <vector>

// The samples of the album wizard: its list "DATA/Guide/link.ini" and, for each sample k, a
// finished interface with its preview and pictures under "DATA/Guide/skins<k>/". Each sample is
// an album of the tutorial's look whose main button 1 carries the album's name and whose main
// image 1, an album cover, opens the pictures of "\data\spicture1.ini" in its grid of sub
// images. The pictures it shares with the tutorial's album are not drawn again.
namespace WizardSamples {

std::vector<SampleAlbum::PictureFile> pictures();
std::vector<SampleAlbum::DataFile> dataFiles();

}  // namespace WizardSamples
