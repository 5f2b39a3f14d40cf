#pragma once

// Fills the window-adjustment settings from the design's [form20] and shows them.
void showWindowAdjustSettings();
