#pragma once

#include "platform/controls/vcl_control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// A push button. The system also uses hidden ones as shared procedures (their click handler is
// called directly) and their captions as flags.
class Button : public VclControl<QPushButton> {
public:
    explicit Button(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }

protected:
    void clicked() override {}
};

// A check box. As in the system, setting Checked to another value runs the click handler.
class CheckBox : public VclControl<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }
    bool checked() const { return isChecked(); }
    void setChecked(bool on);

protected:
    void clicked() override {}
};

// A radio button; checking one unchecks its siblings, and the click handler runs.
class RadioButton : public VclControl<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }
    bool checked() const { return isChecked(); }
    void setChecked(bool on);

protected:
    void clicked() override {}
};
