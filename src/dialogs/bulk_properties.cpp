/*
 * Gives each bulk type its property list. Each row pairs the text shown in the dialog's list with
 * the BulkProperty it applies, so a row's index picks the property.
 */
#include "dialogs/bulk_properties.h"

#include <QStringList>

QList<BulkPropertyRow> bulkPropertyRows(int type)
{
    using enum BulkProperty;
    switch (type) {
    case 0:
        // The buttons' "透明" is Flat, while images and titles use Transparent for the same text.
        // Buttons have no AutoSize row.
        return {{QStringLiteral("字体设置"), Font},       {QStringLiteral("点击字体"), SecondFont},
                {QStringLiteral("点击音效"), ClickSound}, {QStringLiteral("手形鼠标"), HandCursor},
                {QStringLiteral("透明"), Flat},           {QStringLiteral("删除"), Hide}};
    case 1:
        // Only images offer the hover sound and proportional scaling, and they have no font rows.
        return {{QStringLiteral("经过音效"), HoverSound},
                {QStringLiteral("点击音效"), ClickSound},
                {QStringLiteral("自动大小"), AutoSize},
                {QStringLiteral("自动缩放"), Proportional},
                {QStringLiteral("手形鼠标"), HandCursor},
                {QStringLiteral("透明"), Transparent},
                {QStringLiteral("删除"), Hide}};
    case 2:
        return {{QStringLiteral("字体设置"), Font},
                {QStringLiteral("转换字体"), SecondFont},
                {QStringLiteral("点击音效"), ClickSound},
                {QStringLiteral("自动大小"), AutoSize},
                {QStringLiteral("手形鼠标"), HandCursor},
                {QStringLiteral("透明"), Transparent},
                {QStringLiteral("删除"), Hide}};
    default:
        return {};
    }
}

// The row texts in row order, for filling the property list; empty for an index that is no type.
QStringList bulkPropertyItems(int type)
{
    QStringList items;
    for (const BulkPropertyRow& row : bulkPropertyRows(type))
        items << row.item;
    return items;
}

bool hasOppositeValue(BulkProperty property)
{
    // The remaining properties are switches, the cursor and the sounds, whose opposite the command
    // can write.
    return property != BulkProperty::Font && property != BulkProperty::SecondFont && property != BulkProperty::Hide;
}
