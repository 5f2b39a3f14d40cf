// The controls of the about and system-settings windows, and the start captions of the four
// switches, whose caption is their state: a switch is on while it shows its section's "caption".
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "model/button_section.h"
#include "model/settings_key.h"
#include "model/window_sections.h"

namespace {

struct Switch {
    const char* section;
    SpeedButton* button;
    bool startOn;  // the [form25] start flag
    // Music and prompt sounds are on while the album shows no button for them: the user could
    // not switch them on, and the songs and sounds of the design would never be heard.
    bool onWithoutButton;
};

// The switches in the order of the start flags: music, prompt sounds, links, auto-activate.
QList<Switch> switches(const OtherSettingsSection& settings)
{
    return {
        {"music", Form15->SpeedButton37, settings.musicAtStart, true},
        {"wav", Form15->SpeedButton38, settings.soundsAtStart, true},
        {"lines", Form15->SpeedButton39, settings.linksAtStart, false},
        {"ende", Form15->SpeedButton40, settings.activateAtStart, false},
    };
}

QString startCaption(const LoaderRun& run, const Switch& s)
{
    const SectionReader section(run.ini(), QString::fromLatin1(s.section));
    return section.text(s.startOn ? buttonkeys::caption : buttonkeys::caption2);
}

// The caption of a switch the played album shows no button for.
QString captionWithoutButton(const LoaderRun& run, const Switch& s)
{
    if (!s.onWithoutButton)
        return startCaption(run, s);
    return SectionReader(run.ini(), QString::fromLatin1(s.section)).text(buttonkeys::caption);
}

bool settingsElementShown(const LoaderRun& run)
{
    for (const char* name : {"sysforbutton", "sysforpic", "sysforlabel"}) {
        if (run.ini().readString(QString::fromLatin1(name), QStringLiteral("visible"), QStringLiteral("false"))
            == QLatin1String("true"))
            return true;
    }
    return false;
}

// A visible switch in play mode: the state remembered at the last close when the album asks
// for it, else the start flag. A remembered value that is no number counts as not remembered.
ButtonCaption rememberedCaption(const LoaderRun& run, const Switch& s, bool rememberPlace)
{
    if (!rememberPlace)
        return {ButtonCaption::Given, startCaption(run, s)};
    const SettingsKey key;
    if (!key.isOpen())
        return {ButtonCaption::Unchanged, {}};
    const std::optional<int> remembered = key.integer(QString::fromLatin1(s.section));
    if (!remembered)
        return {ButtonCaption::Given, startCaption(run, s)};
    const SectionReader section(run.ini(), QString::fromLatin1(s.section));
    return {ButtonCaption::Given, section.text(*remembered != 0 ? buttonkeys::caption2 : buttonkeys::caption)};
}

void applySwitches(LoaderRun& run)
{
    const OtherSettingsSection settings = readOtherSettingsSection(run.ini());
    QList<Switch> all = switches(settings);
    if (!run.playMode()) {
        // Design mode: every visible switch shows its "caption".
        for (int i = int(all.size()) - 1; i >= 0; --i)
            applyButtonSection(run, QString::fromLatin1(all[i].section), all[i].button, ShowRule::Always);
        return;
    }
    if (!settingsElementShown(run)) {
        // The album cannot open its system-settings window: the switches keep their look and
        // only take their start state.
        for (const Switch& s : all)
            s.button->setCaption(captionWithoutButton(run, s));
        return;
    }
    for (int i = int(all.size()) - 1; i >= 0; --i) {
        const Switch& s = all[i];
        const QString name = QString::fromLatin1(s.section);
        const QString visible = run.ini().readString(name, buttonkeys::visible, QString());
        if (visible == QLatin1String("true"))
            applyButtonSection(run, name, s.button, ShowRule::Always,
                               rememberedCaption(run, s, settings.rememberPlace));
        else if (visible == QLatin1String("false") || s.onWithoutButton)
            s.button->setCaption(captionWithoutButton(run, s));
    }
}

}  // namespace

void applyAboutWindowTitles(LoaderRun& run)
{
    applyTitleSection(run, QStringLiteral("mailii"), Form14->Label39, ShowRule::Always);
    applyTitleSection(run, QStringLiteral("htmii"), Form14->Label38, ShowRule::Always);
}

void applyAlbumWindowButtons(LoaderRun& run)
{
    applyButtonSection(run, QStringLiteral("ok2"), Form14->SpeedButton1, ShowRule::Always);
    applyButtonSection(run, QStringLiteral("ok"), Form15->SpeedButton1, ShowRule::Always);
    applyButtonSection(run, QStringLiteral("soft2"), Form15->SpeedButton41, ShowRule::Always);
    applySwitches(run);
}
