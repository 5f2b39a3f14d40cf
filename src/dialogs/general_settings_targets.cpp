/*
 * Resolves the general settings dialog's caption to the element it edits. The title bar matches a
 * fixed caption, and main-window elements come through the element catalogue. A fixed set of
 * about-window and system-settings controls matches by exact name. A catalogue entry is accepted
 * only if the name rebuilt from it equals the caption as written, and its component is fetched
 * with a type check that fits the entry's kind. Anything unresolved comes back with kind None.
 */
#include "dialogs/general_settings_targets.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"

namespace {

// The name an opener gives an element of the main window.
QString targetName(const CatalogueEntry& element)
{
    // Only the five numbered families get a prefixed name; a main button numbered 3, for example,
    // becomes "Sbutton3", and every other family must be named by its section text exactly.
    const QString number = QString::number(element.number);
    switch (element.family) {
    case ElementFamily::MainButton:
        return QStringLiteral("Sbutton") + number;
    case ElementFamily::SubButton:
        return QStringLiteral("Button") + number;
    case ElementFamily::PageButton:
        return QStringLiteral("PageButton") + number;
    case ElementFamily::DecorationImage:
        return QStringLiteral("Pic") + number;
    case ElementFamily::MainTitle:
        return QStringLiteral("Slabel") + number;
    default:
        return element.section;
    }
}

// Any family not listed maps to None, and generalSettingsTarget then returns an empty target for
// it.
GeneralSettingsTarget::Kind kindOf(ElementFamily family)
{
    switch (family) {
    case ElementFamily::MainButton:
    case ElementFamily::SubButton:
    case ElementFamily::PageButton:
    case ElementFamily::FunctionButton:
        return GeneralSettingsTarget::Button;
    case ElementFamily::MainImage:
    case ElementFamily::SubImage:
    case ElementFamily::DecorationImage:
    case ElementFamily::PagePicture:
    case ElementFamily::PageIndicatorPicture:
    case ElementFamily::CaptionPicture:
    case ElementFamily::SharedImage:
    case ElementFamily::ChangingPicture:
    case ElementFamily::RimPicture:
    case ElementFamily::FunctionPicture:
        return GeneralSettingsTarget::Picture;
    case ElementFamily::MainTitle:
    case ElementFamily::SubTitle:
    case ElementFamily::PageTitle:
    case ElementFamily::PageIndicatorTitle:
    case ElementFamily::FunctionTitle:
        return GeneralSettingsTarget::Title;
    default:
        return GeneralSettingsTarget::None;
    }
}

GeneralSettingsTarget titleTarget(const QString& section, Label* label)
{
    GeneralSettingsTarget target;
    target.kind = GeneralSettingsTarget::Title;
    target.section = section;
    target.label = label;
    return target;
}

GeneralSettingsTarget buttonTarget(const QString& section, SpeedButton* button)
{
    GeneralSettingsTarget target;
    target.kind = GeneralSettingsTarget::Button;
    target.section = section;
    target.button = button;
    return target;
}

// The elements of the about and system-settings windows that the dialog edits.
GeneralSettingsTarget albumWindowTarget(const QString& caption)
{
    // Each match is exact, and the caption itself becomes the section that OK writes.
    if (caption == QLatin1String("htmii"))
        return titleTarget(caption, Form14->Label38);
    if (caption == QLatin1String("mailii"))
        return titleTarget(caption, Form14->Label39);
    if (caption == QLatin1String("ok2"))
        return buttonTarget(caption, Form14->SpeedButton1);
    const std::pair<const char*, SpeedButton*> systemButtons[] = {
        {"ok", Form15->SpeedButton1},     {"music", Form15->SpeedButton37}, {"wav", Form15->SpeedButton38},
        {"lines", Form15->SpeedButton39}, {"ende", Form15->SpeedButton40},  {"soft2", Form15->SpeedButton41},
    };
    for (const auto& [name, button] : systemButtons) {
        if (caption == QLatin1String(name))
            return buttonTarget(caption, button);
    }
    // No match: kind None, so the dialog's OK writes nothing and only closes.
    return {};
}

}  // namespace

GeneralSettingsTarget generalSettingsTarget(const QString& caption)
{
    // Checked before any catalogue lookup, and fixed to the picforcaption section and the main
    // window's Images[38].
    if (caption == QStringLiteral("标题栏设置："))
        return {GeneralSettingsTarget::TitleBar, QStringLiteral("picforcaption"), Form3->Images[38]};

    // The lookup uses the lower-cased caption, but the exact comparison next rejects a wrong-case
    // caption such as "sbutton1" for an entry named "Sbutton1"; such a caption has only the about
    // and system-settings names left to match.
    const CatalogueEntry* element = catalogueEntryForSection(caption.toLower());
    if (!element || targetName(*element) != caption)
        return albumWindowTarget(caption);

    GeneralSettingsTarget target;
    target.kind = kindOf(element->family);
    target.section = element->section;
    // dynamic_cast gives null when the component is absent or of another type, so the pointer
    // field for the kind can be null even though kind is set.
    QWidget* component = Form3->component(element->componentName);
    switch (target.kind) {
    case GeneralSettingsTarget::Picture:
        target.image = dynamic_cast<Image*>(component);
        break;
    case GeneralSettingsTarget::Title:
        target.label = dynamic_cast<Label*>(component);
        break;
    case GeneralSettingsTarget::Button:
        target.button = dynamic_cast<SpeedButton*>(component);
        break;
    // None discards the partly filled target.
    default:
        return {};
    }
    return target;
}
