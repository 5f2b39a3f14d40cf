#pragma once

#include <QString>
#include <QStringList>

// How the designer's tools, the tools' popup commands and the controls menu add an element that
// its window has only once: unless it is there already, its default section is written (one of
// the resets of tool_resets.h), the main window's design surface comes to the front so that the
// next click lands on it, and the element's kind is armed in the palette's TForm7.Label1 for the
// canvas to place. Arming, or an element already there that arms nothing, disarms the palette's
// button items as well, so that one click places one element. The default pictures of every
// element a tool resets are loaded before the first key is written: one that cannot be loaded
// ends the add with its message and writes nothing. No undo copy: the placing click takes it.

using ToolReset = void (*)(const QString& section);

// What tells that an element is there: its live component's own visibility (the sprite
// window's for "rimform"), or its section's "visible" key reading other than exactly "false"
// (a missing key reads "false").
enum class Presence { Shown, VisibleKey };

bool elementShown(const QString& section);
// TForm3.Image2 to the front; the kind in TForm7.Label1, with the palette's button items idle.
void bringSurfaceForward();
void armForPlacement(const QString& kind);

// One element, armed by its section name.
void addSingleElement(const QString& section, ToolReset reset, Presence presence = Presence::Shown);
// A pair placed together ("next", "htmmail"): the members not shown are reset, in the order
// given, and the pair armed; a shown member keeps its picture, font and "line".
void addElementPair(const QStringList& members, const QString& groupKind, ToolReset reset);
// The four page elements: each member whose "visible" key reads exactly "false" is reset and
// arms the group; once all four read exactly "true" nothing stays armed. A key that reads
// neither (empty text) resets nothing and leaves the armed kind as it was.
void addPageGroup(const QStringList& members, const QString& groupKind, ToolReset reset);
// The window-adjust element, and its adjust-2 element with it while that one is not shown;
// armed by the first.
void addWindowAdjust(const QString& first, const QString& second, ToolReset reset);

// A control of the system-settings or about window: unless it is shown, its default section is
// written, the window's surface Image2 comes to the front and the section is armed in
// TForm6.Label2 for that window's placement; shown, Label2 is cleared.
void addAlbumWindowControl(const QString& section);
