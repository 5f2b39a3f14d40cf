// "一般设置" and "连接设置" of the image popup menu: the general settings dialog on the current
// picture element, and its links (the pages of a main image, the address of the home-page and
// e-mail pictures). Neither takes the undo copy: the dialog's OK takes it, and links are written
// without one.
#include "elements/images/image_targets.h"
#include "elements/link_address.h"

#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "links/link_editor.h"

#include "model/page_file.h"

namespace {

// The dialog names the decoration images "Pic1" .. "Pic5" and every other picture by its
// section.
QString settingsTarget(const ImageElement& element)
{
    if (element.entry->family == ElementFamily::DecorationImage)
        return QStringLiteral("Pic%1").arg(element.entry->number);
    return element.entry->section;
}

}  // namespace

void TForm3::N10Click()
{
    if (const ImageElement* element = popupPicture(shared().CurrentElement)) {
        const Image* image = pictureComponent(*element);
        Form4->setCaption(settingsTarget(*element));
        Form4->Edit1->setText(QString::number(image->height()));
        Form4->Edit2->setText(QString::number(image->width()));
        Form4->Edit3->setText(QString::number(image->top()));
        Form4->Edit4->setText(QString::number(image->left()));
    }
    // Only the size tab serves a picture.
    Form4->TabSheet2->setTabVisible(false);
    Form4->showForm();
    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
}

void TForm3::N24Click()
{
    const QString current = shared().CurrentElement;
    if (current == QLatin1String("htmforpic")) {
        askLinkAddress(current, LinkAddress::HomePage);
        return;
    }
    if (current == QLatin1String("mailforpic")) {
        askLinkAddress(current, LinkAddress::Mail);
        return;
    }
    // Only a main image has pages; for any other element the editor would open on the element
    // it edited before.
    const std::optional<MainElement> main = mainElementOfSection(current);
    if (main && main->kind == PageKind::Picture)
        openLinkEditor(current);
}
