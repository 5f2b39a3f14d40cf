// New: replaces the working interface by an empty one, optionally clears the link settings and
// the shared text of the data folder, and starts the program again.
#include "design/file_copy.h"
#include "design/kept_pages.h"
#include "designer/interface_files.h"
#include "designer/program_restart.h"
#include "designer/tform36.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/file_ops.h"
#include "platform/core/ini_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

namespace {

QString dataFolder()
{
    return Form1->Edit4->text() + QStringLiteral("\\DATA");
}

// A New that restarts at once moves the tutorial from its first step to the second. A tutorial
// file that cannot be written must not stop the restart: the program would run twice.
void advanceTutorial()
{
    SharedVariables& v = shared();
    if (!Form49->visible() || v.TutorialStep != 1)
        return;
    v.TutorialStep = 2;
    try {
        openedIni(v.TutorialIni).writeInteger(QStringLiteral("tutorial"), QStringLiteral("step"), 2);
    } catch (const PlatformError&) {
    }
}

// Every window of the designer is disabled while the clearing runs, one file per tick.
void startClearing()
{
    for (Form* window : std::initializer_list<Form*>{Form3, Form6, Form7, Form13, Form14, Form15, Form29})
        window->setEnabled(false);
    Form6->Timer4->setEnabled(true);
}

// The template of the chosen album type becomes the working file.
void writeTemplate()
{
    const Memo* templateLines = Form36->RadioButton1->checked() ? Form1->Memo1 : Form1->Memo2;
    writeFileLines(workingInterfacePath(), templateLines->lines());
}

}  // namespace

void TForm6::N23Click()
{
    for (Form* window : std::initializer_list<Form*>{Form3, Form14, Form15, Form29})
        window->setEnabled(false);
    hideForm();
    Form7->hideForm();
    Form36->showForm();
}

void TForm36::BitBtn1Click()
{
    SharedVariables& v = shared();
    v.DialogIni = std::make_unique<IniFile>(workingInterfacePath());
    const bool clearing = CheckBox1->checked();
    PagesToKeep pages;
    pages.undoAfterRestart = true;
    if (clearing) {
        // The list is taken before the question and not again.
        Form6->FileListBox1->setDirectory(dataFolder());
        v.ClearFileIndex = 0;
        v.ClearFileCount = Form6->FileListBox1->count();
        pages.names = Form6->FileListBox1->fileNames();
        pages.wholeDataFolder = true;
    }

    const QString deleted = clearing ? QStringLiteral("连接设置文件和文本页也将一并删除，\n\r") : QString();
    const bool goOn = askToSaveFirst(QStringLiteral("此操作会使你丢失现有的介面，\n\r") + deleted
                                     + QStringLiteral("建议您先保存介面再进行此操作！\n\r"
                                                      "您是否保存当前介面？"));
    keepingDesignMode([&] {
        if (!goOn)
            return;
        // The design and the pages the clearing deletes stay with the undo copy: undo in the
        // program started again brings them back.
        TakeUndoCopy(pages);
        writeTemplate();
        if (clearing) {
            startClearing();
        } else {
            startOwnExecutable();
            advanceTutorial();
            closeStartupWindow();
        }
    });
}

void TForm36::BitBtn2Click()
{
    closeForm();
}

void TForm36::Image1Click()
{
    RadioButton1->setChecked(true);
}

void TForm36::Image2Click()
{
    RadioButton2->setChecked(true);
}

void TForm36::FormClose()
{
    if (Form6->top() == -5)
        Form6->setTop(-63);
    for (Form* window : std::initializer_list<Form*>{Form3, Form14, Form15, Form29})
        window->setEnabled(true);
    Form6->showForm();
    if (Form3->visible())
        Form7->showForm();
}

void TForm6::Timer4Timer()
{
    SharedVariables& v = shared();
    auto restart = [this] {
        Timer4->setEnabled(false);
        closeStartupWindow();
        startOwnExecutable();
    };
    try {
        if (v.ClearFileCount < 1 || v.ClearFileIndex >= FileListBox1->count()) {
            restart();
            return;
        }
        // A file that cannot be deleted is passed over.
        removeFile(dataFolder() + QLatin1Char('\\') + FileListBox1->fileNameAt(v.ClearFileIndex));
        v.ClearFileIndex += 1;
        if (v.ClearFileIndex == v.ClearFileCount)
            v.ClearFileCount = 0;
    } catch (...) {
        restart();
    }
}
