#pragma once

// Minimises the whole program: every window of it that is on screen goes to the taskbar, as the
// system's application minimise does.
void minimizeApplication();
