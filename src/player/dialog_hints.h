#pragma once

// Puts the hint switches of the controls that the designer's option "显示控件注释" governs into
// the state the window descriptions give them: off, but for the opacity bar of the other
// settings. The designer does it once, before its first activation applies the option.
void applyDescribedHintSwitches();
