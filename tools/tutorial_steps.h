#pragma once

#include "sample_album.h"

#include <QImage>

#include <vector>

// The pictures of the tutorial's steps, "DATA/tutorial/step<N>.jpg" for steps 1 to 26, each
// the size of the tutorial window's picture area (418 x 225): the sample album as the step
// leaves it, with what the step adds marked, and beside it a card with those elements at a
// larger size or a sign of the setting the step makes.
namespace TutorialSteps {

constexpr int kSteps = 26;

QImage stepPicture(int step);  // 1 .. kSteps
std::vector<SampleAlbum::PictureFile> pictures();

}  // namespace TutorialSteps
