/*
 * Owns one radio button per item in buttons_, while itemIndex_ alone records the choice. A button
 * click goes through setItemIndex, which rechecks every button and runs the click handler. The
 * buttons are laid out again whenever the size, the font or the item list changes.
 */
#include "platform/controls/radio_group.h"

#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent) : VclControl<QGroupBox>(parent)
{
    resize(185, 105);
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton* button : buttons_)
        texts << button->text();
    return texts;
}

void RadioGroup::setItems(const QStringList& items)
{
    // Replacing the items deletes the old buttons and clears the choice, without running the click
    // handler.
    qDeleteAll(buttons_);
    buttons_.clear();
    itemIndex_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Each button's lambda captures its own index, so a click chooses that item.
        QObject::connect(button, &QRadioButton::clicked, this, [this, i] { setItemIndex(i); });
        button->show();
        buttons_.append(button);
    }
    layoutButtons();
}

void RadioGroup::setItemIndex(int index)
{
    // Any index out of range becomes -1 and clears the choice; for example, 5 with three items.
    if (index < -1 || index >= buttons_.size())
        index = -1;
    if (index == itemIndex_) {
        // A click on the chosen item keeps it chosen.
        if (index >= 0)
            buttons_[index]->setChecked(true);
        return;
    }
    itemIndex_ = index;
    for (int i = 0; i < buttons_.size(); ++i) {
        // Auto-exclusive is lifted while the checks are set, because an exclusive radio button
        // cannot be unchecked otherwise. With index -1, every button ends up unchecked.
        buttons_[i]->setAutoExclusive(false);
        buttons_[i]->setChecked(i == index);
        buttons_[i]->setAutoExclusive(true);
    }
    // Reached only on a real change, for user clicks and program calls alike.
    click();
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    VclControl<QGroupBox>::resizeEvent(event);
    layoutButtons();
}

void RadioGroup::changeEvent(QEvent* event)
{
    VclControl<QGroupBox>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutButtons();
}

// The items stand one under the other, sharing the height inside the frame evenly.
void RadioGroup::layoutButtons()
{
    if (buttons_.isEmpty())
        return;
    // 16 pixels are left for the title and 4 at the bottom. For example, at height 105 with three
    // items, inner is 85 and step is 28. Each 17-pixel button sits 5 pixels into its slot, so the
    // tops are 21, 49 and 77.
    const int top = 16;
    const int inner = qMax(0, height() - top - 4);
    const int step = inner / int(buttons_.size());
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(8, top + i * step + qMax(0, (step - 17) / 2), qMax(0, width() - 16), 17);
}
