#pragma once

#include <QList>
#include <QString>

#include <utility>

// The controls that the designer's option "显示控件注释" governs, as the names of their window and
// of the control on it ("Form11", "Edit1"), each once.
QList<std::pair<QString, QString>> hintedControlNames();

// Puts the hint switches of the controls that the designer's option "显示控件注释" governs into
// the state the window descriptions give them: off, but for the opacity bar of the other
// settings. The designer does it once, before its first activation applies the option.
void applyDescribedHintSwitches();
