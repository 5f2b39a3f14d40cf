// The batch rename: every picture of the manager's list gets the fixed name, a running number
// and its own extension, one file per timer tick.
#include "forms/shared_variables.h"
#include "platform/core/platform_error.h"
#include "platform/services.h"
#include "viewer/manager_report.h"
#include "viewer/rename_file.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"
#include "viewer/tform43.h"

void TForm43::XP_Button1Click()
{
    SharedVariables& v = shared();
    bool isNumber = false;
    const int start = Edit2->text().trimmed().toInt(&isNumber);
    if (!isNumber)
        throw PlatformError(QStringLiteral("“%1”不是有效的整数。").arg(Edit2->text()));
    // A fixed name that cannot be part of a file name (a separator would move the pictures
    // into another folder) starts nothing.
    if (const QString problem = fileNameProblem(Edit1->text() + QLatin1Char('0')); !problem.isEmpty()) {
        services().beep();
        services().showMessage(QStringLiteral("固定名称“%1”不能用作文件名：%2").arg(Edit1->text(), problem));
        return;
    }
    v.RenameStartNumber = start;
    v.RenameCounter = 0;
    FlatProgressBar1->setMax(v.ManagerPictureCount);
    NotRenamed.clear();
    Timer1->setEnabled(true);
}

void TForm43::Timer1Timer()
{
    SharedVariables& v = shared();
    if (v.RenameCounter >= v.ManagerPictureCount) {
        closeForm();
        return;
    }
    if (Form42->Edit2->text().isEmpty())
        Form42->Edit2->setText(QStringLiteral("Orvanel"));
    FlatProgressBar1->setPosition(v.RenameCounter);
    FileListBox* list = Form27->FileListBox1;
    if (v.RenameCounter < list->count()) {
        const QString oldName = list->fileNameAt(v.RenameCounter);
        const int dot = int(oldName.lastIndexOf(QLatin1Char('.')));
        const QString extension = dot >= 0 ? oldName.mid(dot) : QString();
        const QString newName = Edit1->text() + QString::number(qint64(v.RenameStartNumber) + v.RenameCounter)
                                + extension;
        const RenameOutcome outcome = renamePictureFile(Form42->Edit1->text(), oldName, newName);
        if (!outcome.ok())
            NotRenamed.append(outcome.message);
    }
    ++v.RenameCounter;
}

void TForm43::FormClose(CloseAction&)
{
    FlatProgressBar1->setPosition(0);
    Timer1->setEnabled(false);
    if (!NotRenamed.isEmpty()) {
        const QString text = batchReportText(QStringLiteral("以下图片没有重命名："), NotRenamed);
        NotRenamed.clear();
        services().showMessage(text);
    }
    Form42->ReturnFromDialog();
}
