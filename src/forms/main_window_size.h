#pragma once

#include <QSize>

// The main window's size as it is built, before an interface file places it: a design whose
// [form3] neither places nor sizes it shows it at this size.
inline constexpr QSize kMainWindowBuiltSize{573, 430};
