#pragma once

#include <QStringList>

// Fills the interface list's six rows with the further interfaces given and shows it.
void showInterfaceList(const QStringList& skins);
