/*
 * Holds the two tables that map armed palette text to an ArmedKind. Each kind lists the members to
 * place, as a section and an offset from the click, and the condition under which they are placed.
 * Each table is built on its first lookup and kept in a function static; pressKind and releaseKind
 * return a pointer into it, or null for text it does not hold. The press table covers the memo,
 * the four-part page groups and the numbered titles and pictures. The release table covers the
 * named single elements, the numbered pics and shapes, and the two-member pairs. armedMainButton
 * and armedSubButton turn a palette button caption into a section by its number.
 */
#include "canvas/placement_kinds.h"

#include <QHash>

namespace {

using enum PlacementCondition;

ArmedKind single(const QString& section)
{
    // One member at the click point with no offset, placed whatever the element's current state.
    return {{{section, 0, 0}}, Always};
}

QHash<QString, ArmedKind> buildPressKinds()
{
    QHash<QString, ArmedKind> kinds;
    // WhileSectionHidden keeps an element whose visible key is anything but "false" from being
    // placed again.
    kinds.insert(QStringLiteral("memo"), {{{QStringLiteral("memo"), 0, 0}}, WhileSectionHidden});
    // The four page titles form a block above and to the right of the click. Example: a click at
    // (100,200) gives pagelabel1 (100,200), pagelabel2 (100,181), pagelabel3 (175,181) and
    // pagelabel4 (175,200). The pictures and buttons below use steps of 68/28 and 65/25.
    kinds.insert(QStringLiteral("pagelabel"), {{{QStringLiteral("pagelabel1"), 0, 0},
                                                {QStringLiteral("pagelabel2"), 0, -19},
                                                {QStringLiteral("pagelabel3"), 75, -19},
                                                {QStringLiteral("pagelabel4"), 75, 0}},
                                               WhileSectionHidden});
    kinds.insert(QStringLiteral("pagepic"), {{{QStringLiteral("pagepic1"), 0, 0},
                                              {QStringLiteral("pagepic2"), 0, -28},
                                              {QStringLiteral("pagepic3"), 68, -28},
                                              {QStringLiteral("pagepic4"), 68, 0}},
                                             WhileSectionHidden});
    kinds.insert(QStringLiteral("pagebutton"), {{{QStringLiteral("pagebutton1"), 0, 0},
                                                 {QStringLiteral("pagebutton2"), 0, -25},
                                                 {QStringLiteral("pagebutton3"), 65, -25},
                                                 {QStringLiteral("pagebutton4"), 65, 0}},
                                                WhileSectionHidden});
    // Adds 40 entries, label1 to label20 and picture1 to picture20, each keyed by its own section
    // name.
    for (int n = 1; n <= 20; ++n) {
        kinds.insert(QStringLiteral("label%1").arg(n), single(QStringLiteral("label%1").arg(n)));
        kinds.insert(QStringLiteral("picture%1").arg(n), single(QStringLiteral("picture%1").arg(n)));
    }
    // Adds slabel1 to slabel10 and spicture1 to spicture10.
    for (int n = 1; n <= 10; ++n) {
        kinds.insert(QStringLiteral("slabel%1").arg(n), single(QStringLiteral("slabel%1").arg(n)));
        kinds.insert(QStringLiteral("spicture%1").arg(n), single(QStringLiteral("spicture%1").arg(n)));
    }
    return kinds;
}

QHash<QString, ArmedKind> buildReleaseKinds()
{
    QHash<QString, ArmedKind> kinds;
    const char* singles[] = {
        "picshell",
        "seepic",
        "seelabel",
        "seebutton",
        "formpic",
        "formlabel",
        "formbutton",
        "aboutforbutton",
        "sysforbutton",
        "pageforlabel",
        "sysforlabel",
        "aboutforlabel",
        "sysforpic",
        "pageforpic",
        "aboutforpic",
        "rimforpic",
        "changeforpic",
        "softforlabel",
        "wallforlabel",
        "egisforlabel",
        "shellforlabel",
        "allpic",
        "captionpic",
        "softforpic",
        "wallforpic",
        "egisforpic",
        "shellforpic",
        "soft",
        "wall",
        "egis",
        "shell",
        "closeforlabel",
        "minimizeforlabel",
        "closeforpic",
        "closeforbutton",
        "minimizeforpic",
        "minimizeforbutton",
        "picforcaption",
    };
    // Each name serves both as the armed text and as the section that is placed.
    for (const char* name : singles)
        kinds.insert(QLatin1String(name), single(QLatin1String(name)));
    // Adds pic1 to pic5 and shape1 to shape5.
    for (int n = 1; n <= 5; ++n) {
        kinds.insert(QStringLiteral("pic%1").arg(n), single(QStringLiteral("pic%1").arg(n)));
        kinds.insert(QStringLiteral("shape%1").arg(n), single(QStringLiteral("shape%1").arg(n)));
    }
    // The pairs place only the member not yet in the design.
    kinds.insert(
        QStringLiteral("nextforlabel"),
        {{{QStringLiteral("next1forlabel"), -75, 0}, {QStringLiteral("next2forlabel"), 0, 0}}, WhileComponentHidden});
    kinds.insert(
        QStringLiteral("htmmailforlabel"),
        {{{QStringLiteral("htmforlabel"), -75, 0}, {QStringLiteral("mailforlabel"), 0, 0}}, WhileComponentHidden});
    kinds.insert(
        QStringLiteral("nextforpic"),
        {{{QStringLiteral("next1forpic"), -68, 0}, {QStringLiteral("next2forpic"), 0, 0}}, WhileComponentHidden});
    // Unlike the side-by-side pairs, this pair is stacked: mailforpic sits at the click and
    // htmforpic 43 pixels above it.
    kinds.insert(QStringLiteral("htmmailforpic"),
                 {{{QStringLiteral("mailforpic"), 0, 0}, {QStringLiteral("htmforpic"), 0, -43}}, WhileComponentHidden});
    // next2 sits 83 pixels right of the click, and next1 at the click itself.
    kinds.insert(QStringLiteral("next"),
                 {{{QStringLiteral("next1"), 0, 0}, {QStringLiteral("next2"), 83, 0}}, WhileComponentHidden});
    // htm sits 42 pixels above mail, which sits at the click.
    kinds.insert(QStringLiteral("htmmail"),
                 {{{QStringLiteral("htm"), 0, -42}, {QStringLiteral("mail"), 0, 0}}, WhileComponentHidden});
    return kinds;
}

// The caption must equal the prefix plus a number from 1 to count exactly. Example: "Button7"
// gives "button7", while "Button21" or an idle caption gives an empty string, which the callers
// read as nothing armed.
QString armedButton(const QString& caption, const QString& captionPrefix, const QString& sectionPrefix, int count)
{
    for (int n = 1; n <= count; ++n) {
        if (caption == captionPrefix + QString::number(n))
            return sectionPrefix + QString::number(n);
    }
    return {};
}

}  // namespace

const ArmedKind* pressKind(const QString& armed)
{
    // A static local is built once, on the first call, and never changes afterwards. The returned
    // pointer therefore stays valid for the rest of the run.
    static const QHash<QString, ArmedKind> kinds = buildPressKinds();
    const auto it = kinds.constFind(armed);
    return it == kinds.constEnd() ? nullptr : &*it;
}

const ArmedKind* releaseKind(const QString& armed)
{
    static const QHash<QString, ArmedKind> kinds = buildReleaseKinds();
    const auto it = kinds.constFind(armed);
    return it == kinds.constEnd() ? nullptr : &*it;
}

QString armedMainButton(const QString& caption)
{
    // Main button captions Sbutton1 to Sbutton10 map to sections sbutton1 to sbutton10.
    return armedButton(caption, QStringLiteral("Sbutton"), QStringLiteral("sbutton"), 10);
}

QString armedSubButton(const QString& caption)
{
    // Sub button captions Button1 to Button20 map to sections button1 to button20.
    return armedButton(caption, QStringLiteral("Button"), QStringLiteral("button"), 20);
}
