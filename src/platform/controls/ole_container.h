#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/core/ole_object_file.h"

#include <optional>

// A container of one embedded object: a file taken whole into the container, saved to and
// loaded from an object file, and run by opening a copy of it with the desktop. It shows the
// object's name, or nothing while it is empty; a double click runs the object.
class OleContainer : public VclControl<QWidget> {
public:
    explicit OleContainer(QWidget* parent = nullptr);

    bool isEmpty() const { return !object_; }
    const std::optional<OleObject>& object() const { return object_; }

    // Lets the user pick the file to embed; true when one replaced the object, false when the
    // user cancelled (nothing changes then). Throws PlatformError when the file cannot be read.
    bool insertObjectDialog();

    // Saves the object to a file, replacing it whole or not at all. Throws PlatformError
    // "Operation not allowed on an empty OLE container" while the container is empty, before the
    // file is touched.
    void saveToFile(const QString& path) const;
    // Replaces the object by the one of a saved file; throws PlatformError when the file cannot
    // be read or is no object file.
    void loadFromFile(const QString& path);

    // The object's primary action: a copy of the embedded file in a folder private to this run,
    // opened with the desktop. Throws PlatformError while the container is empty or when the
    // desktop cannot open it.
    void doVerb();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<OleObject> object_;
};
