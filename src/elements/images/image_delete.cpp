// "删除" of the image popup menu: the current picture element is hidden and its section and
// component go back to the defaults of its family, so that it is free to be added again. The
// numbered families go from the highest number down.
#include "canvas/focus_frame.h"
#include "elements/images/image_targets.h"
#include "elements/window_adjust_release.h"

#include "design/default_pictures.h"
#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "platform/services.h"

namespace {

using enum ElementFamily;

// The family's order message names its highest and lowest member.
QString orderMessage(const QString& highest, const QString& lowest)
{
    return QStringLiteral("请按顺序从大到小删除控件！\r\n先删除%1...才能删除%2").arg(highest, lowest);
}

// A member of a numbered family may go only while the next higher member is not shown; the
// components decide, not the interface file. Refused, it beeps and says which goes first.
bool refusedOutOfOrder(const TForm3& form, const ImageElement& element)
{
    const CatalogueEntry& entry = *element.entry;
    QString message;
    int count = 0;
    switch (entry.family) {
    case SubImage:
        count = 20;
        message = orderMessage(QStringLiteral("Picture20"), QStringLiteral("Picture1"));
        break;
    case MainImage:
        count = 10;
        message = orderMessage(QStringLiteral("Spicture10"), QStringLiteral("Spicture1"));
        break;
    case DecorationImage:
        count = 5;
        message = orderMessage(QStringLiteral("Pic5"), QStringLiteral("Pic1"));
        break;
    default:
        return false;
    }
    if (entry.number == count)
        return false;
    const int nextComponent = entry.componentName.mid(QStringLiteral("Image").size()).toInt() + 1;
    if (!form.Images[nextComponent]->visible())
        return false;
    services().beep();
    services().showMessage(message);
    return true;
}

}  // namespace

// The default picture is loaded before anything changes, and the undo copy is taken once the
// delete goes on: a picture that cannot be loaded, a refused delete or a name that is no picture
// element changes nothing, the undo copy included.
void TForm3::N23Click()
{
    // The focus frame round the element goes with the repaint.
    if (auto* frame = findChild<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly))
        frame->clear();
    update();

    const ImageElement* element = popupPicture(shared().CurrentElement);
    if (!element || refusedOutOfOrder(*this, *element))
        return;
    const QString& section = element->entry->section;
    const ImageSection reset = imageResetSection(section);
    const Picture picture = defaultPicture(reset.picture);
    TakeUndoCopy();
    if (section == QLatin1String("formpic"))
        releaseWindowAdjust(FunctionForm::Picture);
    if (section == QLatin1String("changeforpic")) {
        Timer2->setEnabled(false);
        shared().SlideIndex = 0;
    }

    Image* image = pictureComponent(*element);
    image->hide();
    writeImageSection(openedIni(shared().CanvasIni), section, reset);
    if (element->variant != ImageVariant::DecorationImage) {
        image->setProportional(false);
        image->setCursorId(cursors::Default);
    }
    image->setAutoSize(false);
    image->setTransparent(false);
    image->setHeight(reset.height);
    image->setWidth(reset.width);
    N12->setChecked(false);
    N9->setChecked(false);
    image->setPicture(picture);
}
