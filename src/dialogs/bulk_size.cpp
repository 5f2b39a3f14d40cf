// The bulk size command: one height and width for every element of a kind, shown or hidden.
// Images and titles then have their automatic size switched off, so that the next application
// of the interface file gives them the size too.
#include "dialogs/bulk_elements.h"

#include "dialogs/tform24.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "platform/core/int_text.h"

void TForm24::Button3Click()
{
    const int kind = ComboBox3->itemIndex();
    const QList<BulkElement> members = bulkKindMembers(kind);
    if (members.isEmpty())
        return;
    IniFile& ini = openedIni(shared().DialogIni);
    // Each value is read from its edit at the step that uses it: a height that is no number
    // stops the command before anything is written.
    for (const BulkElement& member : members) {
        ini.writeInteger(member.section, QStringLiteral("Height"), strToInt(Edit1->text()));
        ini.writeInteger(member.section, QStringLiteral("Width"), strToInt(Edit2->text()));
        member.visit([this](auto* component) {
            component->setHeight(strToInt(Edit1->text()));
            component->setWidth(strToInt(Edit2->text()));
        });
    }
    // Buttons have no automatic size. The key is the sections' "autosize", whose letter case
    // differs between main and sub kinds where it is new.
    if (kind < 2)
        return;
    const QString autoSize = kind % 2 == 0 ? QStringLiteral("autosize") : QStringLiteral("Autosize");
    for (const BulkElement& member : members) {
        ini.writeBool(member.section, autoSize, false);
        member.visit([](auto* component) {
            if constexpr (requires { component->setAutoSize(false); })
                component->setAutoSize(false);
        });
    }
}
