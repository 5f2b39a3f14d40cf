// The bulk property command: one property for all thirty elements of a type, shown or hidden.
// What shows on the canvas is set on the components first, then the key is written into every
// section in the type's write order. "反值" asks for the opposite value where there is one.
#include "design/save_file_helper.h"
#include "dialogs/bulk_elements.h"
#include "dialogs/bulk_properties.h"

#include "dialogs/tform24.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/font_keys.h"

#include "platform/services.h"

namespace {

const QString kSoundFilter = QStringLiteral("Wav files(*.wav)|*.wav|Mp3 files(*.mp3)|*.mp3|all files(*.*)|*.*");

FontKeys fontKeysOf(const FontDef& font)
{
    FontKeys keys;
    keys.charset = font.charset;
    keys.color = font.color;
    keys.height = font.height;
    keys.name = font.name;
    keys.size = font.size();
    keys.bold = font.bold;
    keys.italic = font.italic;
    keys.underline = font.underline;
    keys.strikeOut = font.strikeOut;
    return keys;
}

class PropertyCommand {
public:
    PropertyCommand(TForm24& dialog, int type)
        : dialog_(dialog), type_(type), members_(bulkTypeMembers(type)), ini_(openedIni(shared().DialogIni))
    {
    }

    void run(BulkProperty property, bool opposite)
    {
        switch (property) {
        case BulkProperty::Font:
            giveFont({});
            break;
        case BulkProperty::SecondFont:
            giveFont(QStringLiteral("2"));
            break;
        case BulkProperty::ClickSound:
            giveSound(QStringLiteral("sound"), opposite);
            break;
        case BulkProperty::HoverSound:
            giveSound(QStringLiteral("sound2"), opposite);
            break;
        case BulkProperty::HandCursor: {
            const int cursor = opposite ? cursors::Default : cursors::HandPoint;
            setOnComponents([cursor](auto* component) { component->setCursorId(cursor); });
            writeEverywhere(
                [&](const QString& section) { ini_.writeInteger(section, QStringLiteral("cursor"), cursor); });
            break;
        }
        case BulkProperty::Flat:
            giveSwitch(QStringLiteral("Flat"), !opposite, [](auto* component, bool on) {
                if constexpr (requires { component->setFlat(on); })
                    component->setFlat(on);
            });
            break;
        case BulkProperty::AutoSize:
            giveSwitch(QStringLiteral("AutoSize"), !opposite, [](auto* component, bool on) {
                if constexpr (requires { component->setAutoSize(on); })
                    component->setAutoSize(on);
            });
            break;
        case BulkProperty::Proportional:
            giveSwitch(QStringLiteral("proportional"), !opposite, [](auto* component, bool on) {
                if constexpr (requires { component->setProportional(on); })
                    component->setProportional(on);
            });
            break;
        case BulkProperty::Transparent:
            giveSwitch(QStringLiteral("Transparent"), !opposite, [](auto* component, bool on) {
                if constexpr (requires { component->setTransparent(on); })
                    component->setTransparent(on);
            });
            break;
        case BulkProperty::Hide:
            // The show command gives them back; nothing else of the sections changes.
            setOnComponents([](auto* component) { component->hide(); });
            writeEverywhere([&](const QString& section) {
                ini_.writeString(section, QStringLiteral("Visible"), QStringLiteral("false"));
            });
            break;
        }
    }

private:
    template <class F>
    void setOnComponents(F&& set)
    {
        for (const BulkElement& member : members_)
            member.visit(set);
    }

    template <class F>
    void writeEverywhere(F&& write)
    {
        for (const BulkElement& member : members_)
            write(member.section);
    }

    template <class F>
    void giveSwitch(const QString& key, bool on, F&& set)
    {
        setOnComponents([&](auto* component) { set(component, on); });
        writeEverywhere([&](const QString& section) { ini_.writeBool(section, key, on); });
    }

    // Both font rows of a type start from and replace the font the dialog holds for it, never an
    // element's own. Only the normal font shows at once; the second one shows on click or hover.
    void giveFont(const QString& suffix)
    {
        auto held = [this]() -> FontDef { return type_ == 0 ? dialog_.SpeedButton2->font() : dialog_.Label4->font(); };
        const std::optional<FontDef> chosen = services().pickFont(held());
        if (!chosen)
            return;
        if (type_ == 0)
            dialog_.SpeedButton2->setFont(*chosen);
        else
            dialog_.Label4->setFont(*chosen);
        if (suffix.isEmpty()) {
            setOnComponents([&](auto* component) {
                if constexpr (requires { component->setFont(*chosen); })
                    component->setFont(*chosen);
            });
        }
        const FontKeys keys = fontKeysOf(*chosen);
        writeEverywhere([&](const QString& section) {
            SectionWriter writer(ini_, section);
            writeFontKeys(writer, keys, suffix);
        });
    }

    // The opposite value takes the sound away without a dialog. A picked file outside the base
    // folder would be stored as a path that names nothing, so it is refused with the message
    // the element pickers give.
    void giveSound(const QString& key, bool opposite)
    {
        QString value;
        if (!opposite) {
            FileDialog& dialog = dialog_.OpenDialog1;
            dialog.request.filter = kSoundFilter;
            if (shared().CdAlbumFlag != 1)
                dialog.request.initialDir = Form1->Edit4->text();
            if (!dialog.execute())
                return;
            const QString picked = dialog.fileName();
            dialog.setFileName(QString());
            if (!insideProgramFolder(picked)) {
                sayOutsideProgramFolder();
                return;
            }
            value = cutToStoredPath(picked);
        }
        writeEverywhere([&](const QString& section) { ini_.writeString(section, key, value); });
    }

    TForm24& dialog_;
    int type_;
    QList<BulkElement> members_;
    IniFile& ini_;
};

}  // namespace

void TForm24::Button2Click()
{
    const int type = ComboBox4->itemIndex();
    const QList<BulkPropertyRow> rows = bulkPropertyRows(type);
    const int row = ComboBox5->itemIndex();
    if (row < 0 || row >= rows.size())
        return;
    const BulkProperty property = rows[row].property;
    PropertyCommand(*this, type).run(property, CheckBox1->checked() && hasOppositeValue(property));
}
