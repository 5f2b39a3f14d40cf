#pragma once

#include "platform/controls/vcl_control.h"

#include <QGroupBox>

// A group box: a framed area with a caption that holds controls.
class GroupBox : public VclControl<QGroupBox> {
public:
    explicit GroupBox(QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& text) { setTitle(text); }
    // The colour behind the caption and the held controls, a colour value 0x00BBGGRR.
    void setColor(int c);
};
