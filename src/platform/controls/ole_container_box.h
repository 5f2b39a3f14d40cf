#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/ole_container.h"

// The container control of a dialog: its object, the picker that embeds a file, and a face that
// shows the object's name, or nothing while it is empty. A double click runs the object.
class OleContainerBox : public VclControl<QWidget> {
public:
    explicit OleContainerBox(QWidget* parent = nullptr);

    OleContainer container;

    // Lets the user pick the file to embed; true when one replaced the object, false when the
    // user cancelled (nothing changes then). Throws PlatformError when the file cannot be read.
    bool insertObjectDialog();

protected:
    void paintEvent(QPaintEvent* event) override;
};
