/*
 * Builds a dialog of a wrapped plain-text label, a fixed-size list and one OK button. The box is
 * returned unshown; the caller owns it and runs it.
 */
#include "platform/list_box.h"

#include "platform/system_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::unique_ptr<QDialog> makeListBox(QWidget* owner, const QString& caption, const QString& text,
                                     const QStringList& items)
{
    // About twelve lines of the list show at once; the rest scroll.
    constexpr int kListWidth = 480;
    constexpr int kListHeight = 240;
    auto box = std::make_unique<SystemBox<QDialog>>(owner);
    box->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(box.get());
    auto* label = new QLabel(text, box.get());
    // Markup in text shows as written rather than being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget(box.get());
    // The name lets the list be found among the box's children.
    list->setObjectName(QStringLiteral("items"));
    list->addItems(items);
    // A fixed size keeps the box from growing with the number of items.
    list->setFixedSize(kListWidth, kListHeight);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(box.get());
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // Only accepting is wired; closing the box otherwise leaves it rejected.
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    layout->addWidget(buttons);
    return box;
}
