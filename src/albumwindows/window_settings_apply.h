#pragma once

class IniFile;

// The window sections the window settings' OK applies to the live windows at once: the about
// and system-settings windows ([form14], [form15]), the main window ([form3]) and the end window
// ([form5]). The start-up window and the backdrop take theirs at the next start. A picture that
// exists but cannot be read is left out and reported once.
void applyWindowSettings(IniFile& ini);
