#pragma once

// The designer's "关联设置": fills the association settings from [form10] of the interface
// file, disables the album windows, hides the designer and the palette and shows the dialog.
void openAssociationSettings();
