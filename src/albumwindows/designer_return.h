#pragma once

// The close of a settings dialog of the designer's menus gives the design back: a designer
// docked at the top edge is tucked up out of sight, the four album windows are usable again, the
// palette comes back when the main window is being shown, and the designer is shown.
void returnToDesigner();
