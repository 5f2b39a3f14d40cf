// The picture lists of the page picture [pages] and of the changing picture [changeforpic].
#include "links/picture_lists.h"

#include "design/file_copy.h"
#include "design/save_file_helper.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform21.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "links/designer_return.h"

#include "platform/core/int_text.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QRegularExpression>

namespace {

const QString kChangingPicture = QStringLiteral("changeforpic");
const QString kInterval = QStringLiteral("timer");
constexpr int kDefaultInterval = 3000;

// The list the editor works on, by the element it was opened for; empty for any other element.
QString listSection()
{
    const QString& element = shared().CurrentElement;
    if (element == QLatin1String("pageforpic"))
        return QStringLiteral("pages");
    if (element == kChangingPicture)
        return kChangingPicture;
    return {};
}

QString pageKey(int i)
{
    return QStringLiteral("page%1").arg(i);
}

// Whether a stored entry names a file of the base folder (or, in a CD album, a whole path).
bool entryExists(const QString& entry)
{
    return fileExists(Form1->Edit1->text() + entry);
}

// Deletes the list's "page" keys numbered above last; the element's other keys stay.
void removePagesAbove(IniFile& ini, const QString& section, int last)
{
    static const QRegularExpression pageNumber(QStringLiteral("^page(\\d+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString& key : ini.readSection(section)) {
        const QRegularExpressionMatch m = pageNumber.match(key);
        if (m.hasMatch() && m.captured(1).toLongLong() > last)
            ini.deleteKey(section, key);
    }
}

void showCount()
{
    Form21->Label5->setCaption(QString::number(shared().PictureListNext - 1));
}

void endLoad()
{
    Form21->ListBox2->setItems(Form21->ListBox1->items());
    Form21->Timer3->setEnabled(false);
    Form21->showForm();
}

}  // namespace

void openPictureListEditor()
{
    SharedVariables& v = shared();
    Form3->Timer2->setEnabled(false);
    v.SlideIndex = 0;
    v.PictureListIndex = 1;
    v.PictureListNext = 1;
    Form21->ListBox1->clearLines();
    const bool changing = v.CurrentElement == kChangingPicture;
    Form21->setCaption(changing ? QStringLiteral("变化图像设置") : QStringLiteral("页数设置框"));
    Form21->GroupBox1->setCaption(changing ? QStringLiteral("请输入图片：")
                                           : QStringLiteral("请输入图片作为你的每一页："));
    Form21->Label4->setCaption(changing ? QStringLiteral("张图片") : QStringLiteral("页"));
    Form21->Label6->setVisible(changing);
    Form21->Edit2->setVisible(changing);
    if (changing)
        Form21->Edit2->setText(
            QString::number(openedIni(v.CanvasIni).readInteger(kChangingPicture, kInterval, kDefaultInterval)));
    Form21->Image1->hide();
    Form21->Button3->setEnabled(false);
    Form21->Timer3->setEnabled(true);
    Form21->showForm();
    for (Form* window : {static_cast<Form*>(Form3), static_cast<Form*>(Form29), static_cast<Form*>(Form14),
                         static_cast<Form*>(Form15)})
        window->setEnabled(false);
    Form6->hide();
    Form7->hide();
}

void TForm21::Timer3Timer()
{
    SharedVariables& v = shared();
    const QString section = listSection();
    // A missing or unreadable count, like the end of the list, ends the load.
    const std::optional<int> count =
        section.isEmpty() ? std::nullopt
                          : parseInt(openedIni(v.DialogIni).readString(section, QStringLiteral("time"), QString()));
    if (!count || *count < v.PictureListIndex) {
        endLoad();
        return;
    }
    const int i = v.PictureListIndex;
    const QString entry = openedIni(v.DialogIni).readString(section, pageKey(i), QString());
    if (entryExists(entry)) {
        // Entries after one whose file is missing have no place in the list: the load ends there.
        if (i - 1 > ListBox1->itemCount()) {
            endLoad();
            return;
        }
        ListBox1->insertLine(i - 1, entry);
        v.PictureListNext += 1;
        showCount();
    }
    v.PictureListIndex += 1;
}

void TForm21::Button1Click()
{
    SharedVariables& v = shared();
    Form3->Edit10->setText(QStringLiteral("page"));
    FileDialogRequest request;
    request.filter = QStringLiteral(
        "Picture files(*.jpg *.bmp *.gif *.png)|*.jpg;*.bmp;*.gif;*.png|All files(*.*)|*.*");
    request.picturePreview = true;
    request.initialDir = Form1->Edit4->text();
    if (const std::optional<QString> picked = services().openFile(request)) {
        Edit3->setText(*picked);
        Form3->Button9Click();
        if (!Edit3->text().isEmpty()) {
            v.PickedRelativePath = cutToStoredPath(Edit3->text());
            ListBox1->addLine(v.PickedRelativePath);
            v.PictureListNext += 1;
            showCount();
        }
    }
    int widest = 0;
    for (const QString& entry : ListBox1->items())
        widest = qMax(widest, ListBox1->textWidth(entry));
    ListBox1->setScrollWidth(2 * widest);
}

void TForm21::ListBox1MouseDown(int x, int y)
{
    const int clicked = ListBox1->itemAtPos(QPoint(x, y));
    if (clicked >= 0)
        ListBox1->setItemIndex(clicked);
    const int selected = ListBox1->itemIndex();
    if (ListBox1->itemCount() == 0 || selected < 0)
        return;
    const QString path = Form1->Edit1->text() + ListBox1->itemAt(selected);
    if (fileExists(path))
        Image1->loadPicture(path);
    Button3->setEnabled(true);
    Image1->show();
}

void TForm21::Button3Click()
{
    const int selected = ListBox1->itemIndex();
    if (selected < 0)
        return;
    ListBox1->deleteLine(selected);
    ListBox1->setItemIndex(-1);
    Image1->hide();
    Button3->setEnabled(false);
    shared().PictureListNext -= 1;
    showCount();
}

void TForm21::Button2Click()
{
    ListBox1->clearLines();
    shared().PictureListNext = 1;
    Label5->setCaption(QStringLiteral("0"));
    Image1->hide();
    Button3->setEnabled(false);
}

// Saves the pictures of the list that exist as "page1" .. "pageN" with "time" N, one key per
// tick; the last tick removes the keys above N, so that no picture of an older, longer list
// comes back. An interval too small is refused before anything is written.
void TForm21::BitBtn2Click()
{
    SharedVariables& v = shared();
    const QString section = listSection();
    if (section.isEmpty())
        return;
    std::optional<int> interval;
    if (section == kChangingPicture) {
        // A text that is no number is refused like too short an interval.
        interval = parseInt(Edit2->text());
        if (!interval || *interval < 10) {
            services().beep();
            services().showMessage(QStringLiteral("注意：时间间隔太小软件会有出错的可能！"));
            return;
        }
    }
    QStringList entries;
    for (const QString& entry : ListBox1->items()) {
        if (entryExists(entry))
            entries << entry;
    }
    TakeUndoCopy();
    IniFile& ini = openedIni(v.DialogIni);
    setEnabled(false);
    v.PictureListIndex = 1;
    ListBox2->setItems(entries);
    ini.writeInteger(section, QStringLiteral("time"), int(entries.size()));
    if (interval)
        ini.writeInteger(kChangingPicture, kInterval, *interval);
    Timer1->setEnabled(true);
}

void TForm21::Timer1Timer()
{
    SharedVariables& v = shared();
    const int i = v.PictureListIndex;
    IniFile& ini = openedIni(v.DialogIni);
    const QString section = listSection();
    if (i > ListBox2->itemCount()) {
        Timer1->setEnabled(false);
        removePagesAbove(ini, section, ListBox2->itemCount());
        closeForm();
        return;
    }
    ini.writeString(section, pageKey(i), ListBox2->itemAt(i - 1));
    v.PictureListIndex = i + 1;
}

void TForm21::BitBtn1Click()
{
    closeForm();
}

void TForm21::FormClose()
{
    SharedVariables& v = shared();
    // A load still running would show the editor again after it closed.
    Timer3->setEnabled(false);
    Timer1->setEnabled(false);
    Label5->setCaption(QStringLiteral("0"));
    const IniFile& ini = openedIni(v.DialogIni);
    const QString first = Form1->Edit1->text() + ini.readString(kChangingPicture, pageKey(1), QString());
    if (fileExists(first)) {
        // A damaged picture must not keep the album windows disabled: it is reported and the
        // windows come back.
        try {
            Form3->Images[58]->loadPicture(first);
        } catch (const PlatformError& error) {
            services().reportError(error.message());
        }
    }
    raiseDockedDesigner();
    if (Form6->Label1->caption() == QLatin1String("2")) {
        Form3->Timer2->setInterval(ini.readInteger(kChangingPicture, kInterval, kDefaultInterval));
        Form3->setEnabled(true);
        Form29->setEnabled(true);
        Form3->Timer2->setEnabled(true);
        Form7->showForm();
    }
    Form14->setEnabled(true);
    Form15->setEnabled(true);
    Form6->showForm();
    setEnabled(true);
}
