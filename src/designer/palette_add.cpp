// The frame every add command of the palette shares: the design surface, the palette's button
// items, the free-slot rule and the messages of a family without a free slot.
#include "designer/palette_add.h"

#include "designer/palette_slots.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include "platform/services.h"

namespace {

const QString kMainButtonIdle = QStringLiteral("主按钮");
const QString kSubButtonIdle = QStringLiteral("副按钮");

// The family as its messages name it.
QString familyName(ElementFamily family)
{
    switch (family) {
    case ElementFamily::MainButton:
        return QStringLiteral("主按钮控件");
    case ElementFamily::SubButton:
        return QStringLiteral("副按钮控件");
    case ElementFamily::MainTitle:
        return QStringLiteral("主标题控件");
    case ElementFamily::SubTitle:
        return QStringLiteral("副标题控件");
    case ElementFamily::MainImage:
        return QStringLiteral("主图像控件");
    case ElementFamily::SubImage:
        return QStringLiteral("副图像控件");
    case ElementFamily::DecorationImage:
        return QStringLiteral("装饰图像控件");
    case ElementFamily::Frame:
        return QStringLiteral("框架控件");
    default:
        return {};
    }
}

QString fullFamilyMessage(ElementFamily family, int count)
{
    // The frames' message spells its count out.
    if (family == ElementFamily::Frame)
        return QStringLiteral("框架控件共有五个，已经全部用完。");
    return QStringLiteral("%1共有%2个，已经全部用完。").arg(familyName(family)).arg(count);
}

// Why no element of a family that is not full can be added, naming the element that blocks: one in
// use right above a free one (the one below it, read before, is free), or one whose "visible" is
// neither word.
QString blockedFamilyMessage(ElementFamily family, const QStringList& sections, const FreeSlot& free)
{
    const QString blocking = sections.at(free.blocking - 1);
    if (free.blockingValue == QLatin1String("true"))
        return QStringLiteral("无法添加%1：%2 是空的，但它后面的 %3 仍在使用。")
            .arg(familyName(family), sections.at(free.blocking - 2), blocking);
    return QStringLiteral("无法添加%1：%2 的 visible 值“%3”既不是 true 也不是 false。")
        .arg(familyName(family), blocking, free.blockingValue);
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
    if (free.slot > 0) {
        write(ini, *members[free.slot - 1]);
        return;
    }
    services().beep();
    services().showMessage(free.full ? fullFamilyMessage(family, int(sections.size()))
                                     : blockedFamilyMessage(family, sections, free));
    surface->sendToBack();
}
