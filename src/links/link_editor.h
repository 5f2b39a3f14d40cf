#pragma once

#include "model/page_file.h"

#include <QString>

// Opening the link editor on a main element, as the "连接设置" commands of the main buttons,
// main images and main titles do: for a main element's section ("sbutton3", "spicture1",
// "slabel2") it points the editor at the element and lays its rows out for the element's kind;
// then it hides the designer and the palette, disables the main window and the sprite window and
// shows the editor, whose activation opens the element's page file and shows its page 1.
//
// Any other section changes neither the target nor the rows: the editor opens on the element of
// its previous opening, as the button command does.
void openLinkEditor(const QString& section);

// The steps of the opening, for the commands that need them one by one.
// Sets the editor's caption ("Sbutton3"), kind ("sbutton") and text-page prefix ("b30000").
void setLinkEditorTarget(const MainElement& element);
// Lays the rows out for a kind: buttons keep the layout the editor's close puts back; images
// show row labels in place of the caption boxes; titles show title row labels, widen and move
// the caption boxes and hide the pictures.
void applyLinkEditorLayout(PageKind kind);
// Hides the designer and the palette, disables the main window and the sprite window, and shows
// and activates the editor.
void showLinkEditor();
