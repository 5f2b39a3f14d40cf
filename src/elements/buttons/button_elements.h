#pragma once

#include <QString>

class IniFile;
class SpeedButton;
struct CatalogueEntry;

namespace buttonelements {

// One of the 48 button elements of the main window, as the popup commands find it: by its
// section name compared exactly, case included ("sbutton1" is main button 1, "Sbutton1" none).
struct Element {
    const CatalogueEntry* entry = nullptr;
    SpeedButton* button = nullptr;

    explicit operator bool() const { return button != nullptr; }
    const QString& section() const;
};

Element named(const QString& section);
// The button that CurrentElement names, if it names one.
Element current();

// The interface file that the main window's commands read and write, through CanvasIni.
IniFile& canvas();

}  // namespace buttonelements
