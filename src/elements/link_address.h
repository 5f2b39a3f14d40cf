#pragma once

#include <QString>

// The address of the home-page and e-mail elements, asked by "连接设置" of their button, picture
// and title forms ("htm", "htmforpic", "htmforlabel"; "mail", "mailforpic", "mailforlabel").
enum class LinkAddress { HomePage, Mail };

// Shows the input box, empty, and keeps the answer in LinkInputText. The answer goes to the
// section's "line" as typed, without a scheme; nothing typed stores the default address instead.
// A cancelled box changes nothing. No undo copy is taken.
void askLinkAddress(const QString& section, LinkAddress address);
