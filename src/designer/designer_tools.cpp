// The designer's Tools menu and Help: programs started beside the designer, the user tools of
// the tools file, and the help pages.
#include "designer/designer_tools.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <initializer_list>

namespace {

// The tool bar of the window being designed comes up before the designer hands over; when
// several of the album windows are visible the later tests win.
void matchToolBarToDesignedWindow()
{
    if (Form14->visible()) {
        for (ToolBar* bar : {Form6->ToolBar1, Form6->ToolBar2, Form6->ToolBar3, Form6->ToolBar4})
            bar->hide();
        Form6->ToolBar5->show();
    }
    if (Form15->visible()) {
        for (ToolBar* bar : {Form6->ToolBar1, Form6->ToolBar2, Form6->ToolBar3, Form6->ToolBar5})
            bar->hide();
        Form6->ToolBar4->show();
    }
    if (Form3->visible()) {
        Form6->ToolBar1->show();
        for (ToolBar* bar : {Form6->ToolBar2, Form6->ToolBar3, Form6->ToolBar4, Form6->ToolBar5})
            bar->hide();
    }
}

void handOver()
{
    matchToolBarToDesignedWindow();
    if (Form6->top() == -5)
        Form6->setTop(-65);
}

// The Windows tool stands for the desktop's program of its kind; a desktop without one is told
// so, since otherwise the click would seem to do nothing.
void startDesktopTool(const char* program, const QString& name)
{
    handOver();
    if (!services().startProgram(QLatin1String(program), {}, QString()))
        services().showMessage(QStringLiteral("无法启动“%1”：本机没有找到可用的程序。").arg(name));
}

// A user tool whose program is missing does nothing, as the tools file may name programs of
// another machine.
void startUserTool(int k)
{
    handOver();
    SharedVariables& v = shared();
    if (!v.ToolsIni)
        return;
    const QString line = v.ToolsIni->readString(QStringLiteral("tool%1").arg(k), QStringLiteral("line"), QString());
    const QString program = Form1->Edit4->text() + line;
    if (line.isEmpty() || !fileExists(program))
        return;
    services().startProgram(program, {}, QString());
}

}  // namespace

void showUserToolsOfToolsFile()
{
    SharedVariables& v = shared();
    if (!v.ToolsIni)
        return;
    const std::array<MenuItem*, 5> items = Form6->UserToolItems();
    for (int k = 1; k <= 5; ++k) {
        const QString section = QStringLiteral("tool%1").arg(k);
        if (v.ToolsIni->readInteger(section, QStringLiteral("visible"), 0) == 0)
            continue;
        items[k - 1]->setCaption(
            v.ToolsIni->readString(section, QStringLiteral("name"), QStringLiteral("工具%1").arg(k)));
        items[k - 1]->setItemVisible(true);
    }
}

void TForm6::N132Click()
{
    startDesktopTool("notepad.exe", QStringLiteral("记事本"));
}

void TForm6::N127Click()
{
    startDesktopTool("calc.exe", QStringLiteral("计算器"));
}

void TForm6::N130Click()
{
    startDesktopTool("sndrec32.exe", QStringLiteral("录音机"));
}

void TForm6::N128Click()
{
    startDesktopTool("mspaint.exe", QStringLiteral("图像编辑工具"));
}

void TForm6::N131Click()
{
    startUserTool(1);
}

void TForm6::N210Click()
{
    startUserTool(2);
}

void TForm6::N310Click()
{
    startUserTool(3);
}

void TForm6::N410Click()
{
    startUserTool(4);
}

void TForm6::N125Click()
{
    startUserTool(5);
}

// The help pages come up in front: the program steps aside as "最小化" does. The user's
// clipboard is left as it is.
void TForm6::N21Click()
{
    N29Click();
    const QString help = Form1->Edit4->text() + QStringLiteral("\\data\\help\\help.html");
    if (!services().shellOpen(nativePath(help)))
        services().showMessage(QStringLiteral("无法打开帮助文件：") + nativePath(help));
}
