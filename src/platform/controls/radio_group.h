#pragma once

#include "platform/controls/vcl_control.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A radio group: a framed list of exclusive choices. ItemIndex is the chosen item (-1 none);
// as in the system, every change of it, by the user or by the program, runs the click handler.
class RadioGroup : public VclControl<QGroupBox> {
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& text) { setTitle(text); }

    QStringList items() const;
    void setItems(const QStringList& items);

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutButtons();

    QList<QRadioButton*> buttons_;
    int itemIndex_ = -1;
};
