#pragma once

// The palette's "删除": the delete commands of the button, image, title and frame families, run
// in this order on CurrentElement. Each acts only when CurrentElement names an element of its
// own family, and each takes its own undo copy first.
void runFamilyDeleteCommands();
