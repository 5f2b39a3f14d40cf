// The frame every add command of the palette shares: the design surface, the palette's button
// items, the free-slot rule and the message of a full family.
#include "designer/palette_add.h"

#include "designer/palette_slots.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include "platform/services.h"

namespace {

const QString kMainButtonIdle = QStringLiteral("主按钮");
const QString kSubButtonIdle = QStringLiteral("副按钮");

QString fullFamilyMessage(ElementFamily family)
{
    switch (family) {
    case ElementFamily::MainButton:
        return QStringLiteral("主按钮控件共有10个，已经全部用完。");
    case ElementFamily::SubButton:
        return QStringLiteral("副按钮控件共有20个，已经全部用完。");
    case ElementFamily::MainTitle:
        return QStringLiteral("主标题控件共有10个，已经全部用完。");
    case ElementFamily::SubTitle:
        return QStringLiteral("副标题控件共有20个，已经全部用完。");
    case ElementFamily::MainImage:
        return QStringLiteral("主图像控件共有10个，已经全部用完。");
    case ElementFamily::SubImage:
        return QStringLiteral("副图像控件共有20个，已经全部用完。");
    case ElementFamily::DecorationImage:
        return QStringLiteral("装饰图像控件共有5个，已经全部用完。");
    case ElementFamily::Frame:
        return QStringLiteral("框架控件共有五个，已经全部用完。");
    default:
        return {};
    }
}

// A button add disarms the other button item and whatever Label1 armed; every other add only
// disarms both button items.
void resetPaletteItems(ElementFamily family)
{
    switch (family) {
    case ElementFamily::MainButton:
        Form7->Label1->setCaption(QString());
        Form7->SpeedButton2->setCaption(kSubButtonIdle);
        break;
    case ElementFamily::SubButton:
        Form7->Label1->setCaption(QString());
        Form7->SpeedButton1->setCaption(kMainButtonIdle);
        break;
    default:
        Form7->SpeedButton1->setCaption(kMainButtonIdle);
        Form7->SpeedButton2->setCaption(kSubButtonIdle);
        break;
    }
}

}  // namespace

void addFromPalette(ElementFamily family, const PaletteWrite& write)
{
    Image* surface = Form3->Images[2];
    surface->bringToFront();
    resetPaletteItems(family);

    IniFile& ini = openedIni(shared().DialogIni);
    const QList<const CatalogueEntry*> members = catalogueFamily(family);
    QStringList sections;
    for (const CatalogueEntry* member : members)
        sections.append(member->section);
    const FreeSlot free = findFreeSlot(ini, sections);
    if (free.slot > 0)
        write(ini, *members[free.slot - 1]);
    if (free.full) {
        services().beep();
        services().showMessage(fullFamilyMessage(family));
        surface->sendToBack();
    }
}
