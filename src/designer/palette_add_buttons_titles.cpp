// The palette's add commands of the button and title families: main and sub buttons, main and
// sub titles.
#include "designer/element_default_writers.h"
#include "designer/palette_add.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

namespace {

// The added buttons and titles have no "line" or second caption.
void writeButton(IniFile& ini, const CatalogueEntry& element)
{
    auto* button = static_cast<SpeedButton*>(Form3->component(element.componentName));
    const QString& section = element.section;
    const ButtonSection defaults = buttonAddSection(section);
    writeButtonDefaults(ini, section, button, defaults);

    const bool mainButton = element.family == ElementFamily::MainButton;
    if (mainButton) {
        SectionWriter keys(ini, section);
        writeFontKeys(keys, defaults.clickFont, QStringLiteral("2"));
    }

    // The palette item names the armed button with the capitalised name of every slot.
    (mainButton ? Form7->SpeedButton1 : Form7->SpeedButton2)->setCaption(element.placementCaption);
    Form7->Label1->setCaption(section);
}

void writeTitle(IniFile& ini, const CatalogueEntry& element)
{
    auto* title = static_cast<Label*>(Form3->component(element.componentName));
    writeTitleDefaults(ini, element.section, title, titleAddSection(element.section), true);
    Form7->Label1->setCaption(element.section);
}

}  // namespace

void TForm7::SpeedButton1Click()
{
    addFromPalette(ElementFamily::MainButton, writeButton);
}

void TForm7::SpeedButton2Click()
{
    addFromPalette(ElementFamily::SubButton, writeButton);
}

void TForm7::Label2Click()
{
    addFromPalette(ElementFamily::MainTitle, writeTitle);
}

void TForm7::Label3Click()
{
    addFromPalette(ElementFamily::SubTitle, writeTitle);
}
