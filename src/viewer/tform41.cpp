/*
 * Builds the help dialog from the shared dialog layout: twenty auto-sized transparent labels made
 * from a table, and one confirm button. Activation, closing and the button's click go to
 * FormActivate, FormClose and XP_Button1Click.
 */
#include "viewer/tform41.h"

#include "forms/form_parts.h"

TForm41* Form41 = nullptr;

using namespace formparts;

namespace {

// Captions and places of the twenty labels: the two headings, the browsing keys (3 .. 10), the
// music keys (11 .. 15) and the slideshow keys (16 .. 20), which take the browsing keys' places.
struct LabelDescription {
    const char* caption;
    int left;
    int top;
};
const std::array<LabelDescription, 20> labels = {{
    {"<Morphalux>可以浏览Bmp、Jpg格式的图片，其快捷操作如下：", 16, 36},
    {"<Morphalux>可以同时播放音频文件，其快捷操作如下：", 16, 150},
    {"下一图像： “ 空格键 ”", 32, 60},
    {"上一图像： “ 退格键 ”", 32, 80},
    {"幻灯片播放： “ 回车键 ”", 32, 100},
    {"放大： “ + ”", 32, 120},
    {"缩小： “ - ”", 210, 60},
    {"实际大小： “ \\ ”", 210, 80},
    {"最适合缩放： “ 0 ”", 210, 100},
    {"退出： “ Esc ”", 210, 120},
    {"下一首音乐： “ 6 ”", 32, 174},
    {"上一首音乐： “ 4 ”", 32, 194},
    {"暂停/播放： “ 5 ”", 32, 214},
    {"最后一首音乐：“2”", 210, 174},
    {"最前一首音乐：“8”", 210, 194},
    {"平铺： “ B ”", 32, 60},
    {"居中： “ N ”", 32, 80},
    {"拉伸： “ M ”", 32, 100},
    {"清除前一图片： “ V ”", 210, 60},
    {"退出幻灯片播放： “ 回车键 ”", 210, 80},
}};

}  // namespace

TForm41::TForm41() : Form(QStringLiteral("Form41"), QStringLiteral("帮助说明"))
{
    describeXpDialog(this, QSize(394, 301));

    // Counts from 1 so that the object name, the Labels index and the table row agree: i = 16
    // makes Label16 from labels[15].
    for (int i = 1; i <= 20; ++i) {
        const LabelDescription& d = labels[i - 1];
        auto* label = new Label(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        label->setTransparent(true);
        label->setAutoSize(true);
        label->setCaption(QString::fromUtf8(d.caption));
        label->move(d.left, d.top);
        // Only labels 1 to 15 start visible. Labels 16 to 20 start hidden in the same places as
        // browsing-key labels, e.g. Label16 at (32, 60) like Label3, so showing both sets at once
        // would draw one over the other.
        label->setVisible(i < 16);
        Labels[i] = label;
    }

    XP_Button1 = button(this, QStringLiteral("XP_Button1"), QStringLiteral("确  定"), 150, 256, 94, 28);

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
    XP_Button1->events.onClick = [this] { XP_Button1Click(); };
}
