#pragma once

// Shows the designer's items of the user tools that the tools file switches on, with their
// names; run at start once the tools file is open.
void showUserToolsOfToolsFile();
