// The bulk grid arrangement: every element of a kind, shown or hidden, is laid out in rows from
// the sizes its section stores. An element stands one gap right of its left neighbour and one gap
// below the element above it, so rows and columns follow the elements' own sizes.
#include "dialogs/bulk_elements.h"

#include "dialogs/tform24.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "platform/core/int_text.h"
#include "platform/services.h"

#include <QList>

#include <exception>

namespace {

struct Grid {
    int left = 0;
    int top = 0;
    int perRow = 0;
    int gapX = 0;
    int gapY = 0;
};

// The places of members 1 .. M (0-based here) from the sizes of members 1 .. M - 1.
QList<QPoint> gridPlaces(const Grid& grid, const QList<QSize>& sizes, int count)
{
    QList<QPoint> places;
    for (int k = 0; k < count; ++k) {
        const int left = k % grid.perRow == 0 ? grid.left : places[k - 1].x() + sizes[k - 1].width() + grid.gapX;
        const int top = k < grid.perRow ? grid.top
                                        : places[k - grid.perRow].y() + sizes[k - grid.perRow].height() + grid.gapY;
        places << QPoint(left, top);
    }
    return places;
}

void arrange(TForm24& dialog)
{
    Grid grid;
    grid.left = strToInt(dialog.Edit5->text());
    grid.top = strToInt(dialog.Edit6->text());
    grid.perRow = strToInt(dialog.ComboBox8->text());
    grid.gapX = strToInt(dialog.Edit7->text());
    grid.gapY = strToInt(dialog.Edit8->text());
    const QList<BulkElement> members = bulkKindMembers(dialog.ComboBox6->itemIndex());
    if (members.isEmpty())
        return;

    IniFile& ini = openedIni(shared().DialogIni);
    QList<QSize> sizes;
    for (int k = 0; k + 1 < members.size(); ++k)
        sizes << QSize(ini.readInteger(members[k].section, QStringLiteral("width"), 0),
                       ini.readInteger(members[k].section, QStringLiteral("height"), 0));
    // A count per row outside the list's 1 to 10 places nothing anew.
    if (grid.perRow >= 1 && grid.perRow <= 10) {
        const QList<QPoint> places = gridPlaces(grid, sizes, int(members.size()));
        for (int k = 0; k < members.size(); ++k) {
            ini.writeInteger(members[k].section, QStringLiteral("left"), places[k].x());
            ini.writeInteger(members[k].section, QStringLiteral("top"), places[k].y());
        }
    }
    // Every member goes where its section says.
    for (const BulkElement& member : members) {
        const int left = ini.readInteger(member.section, QStringLiteral("left"), 0);
        const int top = ini.readInteger(member.section, QStringLiteral("top"), 0);
        member.visit([left, top](auto* component) {
            component->setLeft(left);
            component->setTop(top);
        });
    }
}

}  // namespace

// Whatever fails, a field that is no whole number or the interface file, ends the command with
// one message of its own.
void TForm24::Button4Click()
{
    try {
        arrange(*this);
    } catch (const std::exception&) {
        services().beep();
        services().showMessage(QStringLiteral("设置有错误！"));
    }
}
