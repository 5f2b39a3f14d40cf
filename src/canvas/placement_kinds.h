#pragma once

#include <QList>
#include <QString>

// The armed kinds that a click on the main window places, and where: each member is an element
// section placed at the click point plus its offset, with the size and caption of the element
// catalogue.

struct PlacementMember {
    QString section;
    int dx = 0;
    int dy = 0;
};

// When a member is placed again over an element already in the design.
enum class PlacementCondition {
    Always,
    WhileSectionHidden,    // only while its section's "visible" (default "false") is "false"
    WhileComponentHidden,  // only while its component is hidden
};

struct ArmedKind {
    QList<PlacementMember> members;
    PlacementCondition condition = PlacementCondition::Always;
};

// The kinds of TForm7.Label1 placed when the button goes down (the sprite window "rimform" and
// the main and sub buttons armed by the palette's captions aside), and those placed when it
// comes up. Null for a text that arms nothing at that moment ("clear", an empty text, a button's
// section name).
const ArmedKind* pressKind(const QString& armed);
const ArmedKind* releaseKind(const QString& armed);

// The main or sub button armed by a palette caption ("Sbutton1" .. "Sbutton10" on the main-button
// item, "Button1" .. "Button20" on the sub-button item): its section, or empty for any other text.
QString armedMainButton(const QString& caption);
QString armedSubButton(const QString& caption);
