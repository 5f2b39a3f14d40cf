// The changing picture, which shows the pictures of its list one after another, and the opener
// of the picture list editor for it and for the page picture.
#include "design/report_once.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform21.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/stored_path.h"

namespace {

const QString kChanging = QStringLiteral("changeforpic");

}  // namespace

// Each picture stays one interval, the last one two (the tick after it only starts the list
// again). A missing picture ends the list like its end does; one that cannot be shown is passed
// over (the picture before stays) and reported once in the run, not at every cycle.
void TForm3::Timer2Timer()
{
    SharedVariables& v = shared();
    const IniFile& ini = openedIni(v.CanvasIni);
    const int count = ini.readInteger(kChanging, QStringLiteral("time"), 0);
    if (v.SlideIndex >= count) {
        v.SlideIndex = 0;
        return;
    }
    v.SlideIndex += 1;
    const QString path = Form1->Edit1->text()
                         + ini.readString(kChanging, QStringLiteral("page%1").arg(v.SlideIndex), QString());
    if (fileExists(path))
        loadPictureReportingOnce(Images[58], path);
    else
        v.SlideIndex = 0;
}

void TForm3::N71Click()
{
    SharedVariables& v = shared();
    Timer2->setEnabled(false);
    v.SlideIndex = 0;
    v.PictureListIndex = 1;
    v.PictureListNext = 1;
    Form21->ListBox1->clearLines();

    if (v.CurrentElement == QLatin1String("pageforpic")) {
        Form21->setCaption(QStringLiteral("页数设置框"));
        Form21->GroupBox1->setCaption(QStringLiteral("请输入图片作为你的每一页："));
        Form21->Label4->setCaption(QStringLiteral("页"));
        Form21->Label6->hide();
        Form21->Edit2->hide();
    }
    if (v.CurrentElement == kChanging) {
        Form21->setCaption(QStringLiteral("变化图像设置"));
        Form21->GroupBox1->setCaption(QStringLiteral("请输入图片："));
        Form21->Label4->setCaption(QStringLiteral("张图片"));
        Form21->Label6->show();
        Form21->Edit2->show();
        Form21->Edit2->setText(
            QString::number(openedIni(v.CanvasIni).readInteger(kChanging, QStringLiteral("timer"), 3000)));
    }

    // The editor's list timer fills the list and shows the editor.
    Form21->Image1->hide();
    Form21->Timer3->setEnabled(true);
    Form21->showForm();

    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hide();
    Form7->hide();
    Form14->setEnabled(false);
    Form15->setEnabled(false);
}
