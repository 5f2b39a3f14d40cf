#pragma once

// The link editor's "数据转换": disables the link editor and shows the conversion for the main
// element the editor shows, the first target chosen.
void openLinkConversion();
