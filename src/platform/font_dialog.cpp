#include "platform/font_dialog.h"

#include "platform/vcl_color.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void showColour(QPushButton* button, int value)
{
    QPixmap swatch(48, 14);
    swatch.fill(vclColor(value));
    button->setIcon(swatch);
    button->setIconSize(swatch.size());
}

}  // namespace

std::optional<FontDef> runFontDialog(const FontDef& initial, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("字体"));

    // The chooser lives inside our dialog so that the colour row and the buttons sit below it.
    auto* chooser = new QFontDialog(initial.toQFont(), &dialog);
    chooser->setWindowFlags(Qt::Widget);
    chooser->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    chooser->setSizeGripEnabled(false);
    const QFont shown = chooser->currentFont();
    // The chooser still answers Escape itself; its answer ends our dialog.
    QObject::connect(chooser, &QDialog::finished, &dialog, &QDialog::done);

    int colour = initial.color;
    auto* colourButton = new QPushButton(&dialog);
    colourButton->setObjectName(QStringLiteral("colour"));
    showColour(colourButton, colour);
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        QColorDialog picker(vclColor(colour), &dialog);
        picker.setOption(QColorDialog::DontUseNativeDialog);
        picker.setWindowTitle(QStringLiteral("颜色"));
        if (picker.exec() != QDialog::Accepted)
            return;
        colour = vclColorValue(picker.selectedColor());
        showColour(colourButton, colour);
    });
    auto* colourLabel = new QLabel(QStringLiteral("颜色(&C)："), &dialog);
    colourLabel->setBuddy(colourButton);

    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    colourRow->addWidget(buttons);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(chooser);
    layout->addLayout(colourRow);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The chooser shows an installed face and a point size for the stored font; what the user left
    // as shown is written back as stored, so an OK without changes changes nothing.
    const QFont picked = chooser->currentFont();
    FontDef chosen = FontDef::fromQFont(picked, colour);
    chosen.charset = initial.charset;
    if (picked.family() == shown.family())
        chosen.name = initial.name;
    if (picked.pointSize() == shown.pointSize())
        chosen.height = initial.height;
    if (picked.bold() == shown.bold() && picked.italic() == shown.italic()) {
        chosen.bold = initial.bold;
        chosen.italic = initial.italic;
    }
    return chosen;
}
