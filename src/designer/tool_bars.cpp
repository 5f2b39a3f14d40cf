// The tools of the designer's tool bars: what each adds when clicked, and what moving the mouse
// over it chooses for the tools' popup commands.
#include "designer/tool_adds.h"
#include "designer/tool_resets.h"

#include "forms/shared_variables.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include <functional>

namespace {

// One designer tool, keyed by the number in its speed button's name. ToolClick and ToolMouseMove
// find the row by this number.
struct Tool {
    int number;
    // What the hover sets; null leaves the value as it is.
    const char* toolKind;
    // What the hover writes into CurrentElement; null leaves the value as it is. This can differ
    // from what the click adds: tool 9 sets "pageforpic" but adds "pageforlabel".
    const char* element;
    // The hover slides the palette out and a docked designer down.
    bool slides;
    // What the click runs; usually one of the adds from tool_adds.h, bound to the element's
    // section and reset.
    std::function<void()> add;
};

// Turns a list of string literals into a QStringList of section names.
QStringList names(std::initializer_list<const char*> sections)
{
    QStringList list;
    for (const char* section : sections)
        list.append(QLatin1String(section));
    return list;
}

// The lambda captures the raw pointer, which stays valid because every caller passes a string
// literal with static storage.
std::function<void()> single(const char* section, ToolReset reset, Presence presence = Presence::Shown)
{
    return [section, reset, presence] { addSingleElement(QLatin1String(section), reset, presence); };
}

std::function<void()> albumWindowControl(const char* section)
{
    return [section] { addAlbumWindowControl(QLatin1String(section)); };
}

const QList<Tool>& tools()
{
    // Built once, on the first call, and kept for the program's life. Rows follow the bars' order,
    // not the numbers. Each number appears only once, and numbers without a row (19–21, 23) make
    // both click and hover do nothing.
    static const QList<Tool> table = {
        // ToolBar1.
        {2, nullptr, "picforcaption", true, single("picforcaption", resetTitleBarTool)},
        {3, "close", "closeforbutton", true, single("closeforbutton", resetToolButton)},
        {4, "minimize", "minimizeforbutton", true, single("minimizeforbutton", resetToolButton)},
        {5, "shell", "shell", true, single("shell", resetToolButton)},
        {1, "page", "pagebutton1", true,
         [] {
             // All four page buttons are offered as one group armed as "pagebutton". addPageGroup
             // decides per member from its "visible" key.
             addPageGroup(names({"pagebutton1", "pagebutton2", "pagebutton3", "pagebutton4"}),
                          QStringLiteral("pagebutton"), resetToolButton);
         }},
        {17, "next", "next1", true,
         [] {
             addElementPair(names({"next1", "next2"}), QStringLiteral("next"), resetToolButton);
         }},
        {18, nullptr, "changeforpic", true, single("changeforpic", resetToolPicture)},
        {6, nullptr, "captionpic", true, single("captionpic", resetToolPicture, Presence::VisibleKey)},
        // ">>": the second and third bars; the window takes them in at once.
        {16, nullptr, nullptr, true,
         [] {
             // Once ToolBar3 is showing, repeated clicks do nothing. Otherwise both bars are
             // shown, and adjustSize makes the window grow to take them in.
             if (Form6->ToolBar3->visible())
                 return;
             Form6->ToolBar2->show();
             Form6->ToolBar3->show();
             Form6->adjustSize();
         }},
        // ToolBar2.
        {11, "htmmail", "htm", false,
         [] {
             addElementPair(names({"htm", "mail"}), QStringLiteral("htmmail"), resetToolButton);
         }},
        {9, "page", "pageforpic", false, single("pageforlabel", resetToolTitle)},
        {8, nullptr, "memo", false, single("memo", resetTextBoxTool)},
        {14, "wall", "wallforpic", false, single("wallforpic", resetToolPicture, Presence::VisibleKey)},
        {13, "egis", "egis", false, single("egis", resetToolButton)},
        {15, "soft", "soft", false, single("soft", resetToolButton)},
        {12, "sys", "sysforbutton", false, single("sysforbutton", resetToolButton)},
        {10, "about", "aboutforbutton", false, single("aboutforbutton", resetToolButton)},
        // ToolBar3.
        {34, nullptr, "rimform", false, single("rimform", resetSpriteWindowTool)},
        {22, "form", "formbutton", false,
         [] { addWindowAdjust(QStringLiteral("formbutton"), QStringLiteral("seebutton"), resetToolButton); }},
        {33, nullptr, "allpic", false, single("allpic", resetToolPicture)},
        {7, nullptr, "picshell", false, single("picshell", resetPictureBrowserTool)},
        // ToolBar4, the system-settings window.
        {24, nullptr, "music", true, albumWindowControl("music")},
        {25, nullptr, "wav", true, albumWindowControl("wav")},
        {26, nullptr, "lines", true, albumWindowControl("lines")},
        {27, nullptr, "ende", true, albumWindowControl("ende")},
        {28, nullptr, "soft2", true, albumWindowControl("soft2")},
        {29, nullptr, "ok", true, albumWindowControl("ok")},
        // ToolBar5, the about window.
        {30, nullptr, "ok2", true, albumWindowControl("ok2")},
        {31, nullptr, "htmii", true, albumWindowControl("htmii")},
        {32, nullptr, "mailii", true, albumWindowControl("mailii")},
    };
    return table;
}

const Tool* tool(int number)
{
    // A linear search that returns the first matching row. The pointer refers into the static
    // table, so it stays valid.
    for (const Tool& t : tools()) {
        if (t.number == number)
            return &t;
    }
    return nullptr;
}

// The palette starts sliding out of sight, a docked designer slides down into view.
void slideForTools()
{
    // Button1Click is the palette's own command, sent only while the palette is showing.
    // FormMouseMove always runs, whatever the palette's state.
    if (Form7->visible())
        Form7->Button1Click();
    Form6->FormMouseMove();
}

}  // namespace

void TForm6::ToolClick(int number)
{
    // An unknown number is ignored, so a button without a row does nothing.
    if (const Tool* t = tool(number))
        t->add();
}

void TForm6::ToolMouseMove(int number)
{
    const Tool* t = tool(number);
    if (!t)
        return;
    SharedVariables& v = shared();
    // Null fields keep the earlier value. For example, hovering tool 2 sets CurrentElement to
    // "picforcaption" but keeps the previous CurrentToolKind, so the tool-kind popup commands
    // still act on the last kind hovered.
    if (t->toolKind)
        v.CurrentToolKind = QLatin1String(t->toolKind);
    if (t->element)
        v.CurrentElement = QLatin1String(t->element);
    // Only tools flagged in the table trigger the slide; ToolBar2 and ToolBar3 tools leave the
    // palette and designer where they are.
    if (t->slides)
        slideForTools();
}

// Any move over ToolBar4, not only over a tool, starts the slide.
void TForm6::ToolBar4MouseMove()
{
    slideForTools();
}

// The same as for ToolBar4, for the about window's bar.
void TForm6::ToolBar5MouseMove()
{
    slideForTools();
}

// clang-format off
void TForm6::SpeedButton1Click() { ToolClick(1); }
// Each handler passes its button's own number, which is the key of its row in the table.
void TForm6::SpeedButton2Click() { ToolClick(2); }
void TForm6::SpeedButton3Click() { ToolClick(3); }
void TForm6::SpeedButton6Click() { ToolClick(6); }
void TForm6::SpeedButton7Click() { ToolClick(7); }
void TForm6::SpeedButton8Click() { ToolClick(8); }
void TForm6::SpeedButton9Click() { ToolClick(9); }
void TForm6::SpeedButton14Click() { ToolClick(14); }
void TForm6::SpeedButton17Click() { ToolClick(17); }
void TForm6::SpeedButton18Click() { ToolClick(18); }
void TForm6::SpeedButton33Click() { ToolClick(33); }
void TForm6::SpeedButton34Click() { ToolClick(34); }
void TForm6::SpeedButton24Click() { ToolClick(24); }
void TForm6::SpeedButton25Click() { ToolClick(25); }
void TForm6::SpeedButton26Click() { ToolClick(26); }
void TForm6::SpeedButton27Click() { ToolClick(27); }
void TForm6::SpeedButton28Click() { ToolClick(28); }
void TForm6::SpeedButton29Click() { ToolClick(29); }
void TForm6::SpeedButton30Click() { ToolClick(30); }
void TForm6::SpeedButton31Click() { ToolClick(31); }
void TForm6::SpeedButton32Click() { ToolClick(32); }
// clang-format on
