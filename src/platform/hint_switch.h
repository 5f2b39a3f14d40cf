#pragma once

class QWidget;

// The hint switch of a control (the system's ShowHint): while it is off, the control's hint does
// not pop up, whatever text it holds. A control whose switch was never set shows its hint.
void setShowHint(QWidget* control, bool on);
bool showHint(const QWidget* control);
