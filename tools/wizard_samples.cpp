// The album wizard's samples: its list, and for each sample the interface, the preview and the
// pictures of its own look. The page buttons, the page indicator's pages, the sounds and the
// songs are the tutorial album's.
#include "wizard_samples.h"

#include "art_kit.h"
#include "interface_text.h"
#include "sample_look.h"

#include <QPainter>

#include <algorithm>

namespace WizardSamples {
namespace {

using namespace SampleAlbum;
using namespace SampleAlbum::Draw;

struct Sample {
    int number;  // its section [skins<number>] in the list and its folder
    const char* name;
    Theme theme;
    Grid grid;
    // "about" 1: the album has an about and a system-settings window, whose pictures the wizard
    // asks for with these prompts.
    bool windowPictures;
    const char* aboutPrompt;
    const char* settingsPrompt;
};

const Sample kSamples[] = {
    {1, "湖蓝相册", Theme::Evening, {3, 3}, false, "", ""},
    {2,
     "暖阳相册",
     Theme::Sand,
     {2, 2},
     true,
     "关于画面宜用宽465、高385像素的图片，右下角是“确定”按钮。",
     "系统设置画面宜用宽465、高385像素的图片，左侧是三个按钮。"},
};

// The places on the main window, the same in every sample: the album's cover (main image 1)
// with its name (main button 1) below it in the menu column, the about and system-settings
// buttons at the column's foot, the window buttons and the page row in the header.
const QRect kCover(518, 106, 112, 140);
const QRect kName(512, 254, 124, 30);
const QRect kAbout(515, 388, 118, 30);
const QRect kSettings(515, 428, 118, 30);
const QPoint kMinimize(557, 15);
const QPoint kClose(597, 15);
const QPoint kPageIndicator(537, 39);
constexpr int kPageButtonTop = 37;

// Page button n (1 first, 2 previous, 3 next, 4 last): its place and the tutorial's pictures.
struct PageButtonPlace {
    int left;
    PageButton kind;
    const char* picture;
    const char* hover;
};
const PageButtonPlace kPageButtons[] = {{91, PageButton::First, "next44.bmp", "next4.bmp"},
                                        {148, PageButton::Previous, "next22.bmp", "next2.bmp"},
                                        {345, PageButton::Next, "next11.bmp", "next1.bmp"},
                                        {401, PageButton::Last, "next33.bmp", "next3.bmp"}};

// The switches of the system-settings window: section, caption, second caption, top.
struct Switch {
    const char* section;
    const char* caption;
    const char* caption2;
    int top;
};
const Switch kSwitches[] = {{"music", "关闭音乐", "启动音乐", 60}, {"wav", "关闭提示音", "启动提示音", 142}};

const QString kTutorialPictures = QStringLiteral("\\SKINS\\SKINS3\\");
const QString kClickSound = QStringLiteral("\\sound\\START.WAV");
const QString kHoverSound = QStringLiteral("\\sound\\button.wav");
constexpr int kSongs = 3;
constexpr int kHandCursor = -21;
const QString kAlbumName = QStringLiteral("我的影集");

QString file(const Sample& sample, const char* name)
{
    return QStringLiteral("DATA/Guide/skins%1/").arg(sample.number) + QLatin1String(name);
}

QString stored(const Sample& sample, const char* name)
{
    return QStringLiteral("\\DATA\\Guide\\skins%1\\").arg(sample.number) + QLatin1String(name);
}

QString interfaceName(const Sample& sample)
{
    return QStringLiteral("skins%1.dat").arg(sample.number);
}

// A colour as the interface file stores it: red in the lowest byte.
int storedColour(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

std::vector<QRect> buttonPlaces(const Sample& sample)
{
    if (!sample.windowPictures)
        return {};
    return {kAbout, kSettings};
}

void place(InterfaceText& text, const QRect& rect)
{
    text.key("visible", "true")
        .key("top", rect.top())
        .key("left", rect.left())
        .key("height", rect.height())
        .key("width", rect.width());
}

// A picture element with its hover picture and the hand cursor, sized by its picture.
void pictureElement(InterfaceText& text, const QString& section, QPoint at, const QString& picture,
                    const QString& hover)
{
    text.section(section)
        .key("visible", "true")
        .key("top", at.y())
        .key("left", at.x())
        .key("picture", picture)
        .key("picture2", hover)
        .key("autosize", 1)
        .key("cursor", kHandCursor);
}

void fontKeys(InterfaceText& text, const QColor& colour, int size, bool bold, const QString& suffix = {})
{
    text.key("font.charset" + suffix, 1)
        .key("font.color" + suffix, storedColour(colour))
        .key("font.height" + suffix, -qRound(size * 96 / 72.0))
        .key("font.name" + suffix, "宋体")
        .key("font.size" + suffix, size)
        .key("font.style.fsbold" + suffix, bold ? 1 : 0)
        .key("font.style.fsitalic" + suffix, 0)
        .key("font.style.fsunderline" + suffix, 0)
        .key("font.style.fsstrikeout" + suffix, 0);
}

// A flat button whose caption stands on the picture behind it.
InterfaceText& flatButton(InterfaceText& text, const QString& section, const QRect& rect, const QString& caption)
{
    text.section(section);
    place(text, rect);
    return text.key("caption", caption).key("flat", 1).key("cursor", kHandCursor);
}

// The about and the system-settings window lie over the main window's content panel, follow
// the main window and give way to the next choice in it.
void albumWindow(InterfaceText& text, const char* section, const QString& picture)
{
    text.section(QLatin1String(section));
    if (QLatin1String(section) == QLatin1String("form15"))
        text.key("picture", "true");
    text.key("proportional", 0).key("cango", 0).key("wecango", 1).key("checked", 1);
    text.key("align", "alnone").key("height", 385).key("width", 465).key("top", 80).key("left", 23);
    text.key("color", 0).key("picline", picture);
}

void windowPictureElements(InterfaceText& text, const Sample& sample)
{
    const QColor caption = Art::Palette::paper;
    flatButton(text, "aboutforbutton", kAbout, "关     于");
    fontKeys(text, caption, 10, false);
    flatButton(text, "sysforbutton", kSettings, "系统设置");
    fontKeys(text, caption, 10, false);

    albumWindow(text, "form14", stored(sample, "about.jpg"));
    albumWindow(text, "form15", stored(sample, "sys.jpg"));
    // The about window's OK is drawn on its picture; the button over it has no caption.
    flatButton(text, "ok2", QRect(359, 333, 88, 40), QString());
    flatButton(text, "ok", QRect(50, 313, 88, 40), "确  定");
    fontKeys(text, Art::Palette::ink, 10, false);
    for (const Switch& s : kSwitches) {
        flatButton(text, QLatin1String(s.section), QRect(50, s.top, 88, 40), QString::fromUtf8(s.caption));
        text.key("caption2", QString::fromUtf8(s.caption2));
        fontKeys(text, caption, 10, false);
    }
    text.section("song").key("play", "yes").key("how", kSongs).key("cyc", 1);
    for (int k = 0; k < kSongs; ++k)
        text.key(QStringLiteral("song%1").arg(k), QStringLiteral("\\sound\\%1.ogg").arg(k + 1));
}

// A finished interface ([sys] "keep" "true") of a hard-disk album. Pressed at the start, the
// cover shows the first page; the name does the same, as it is tied to the cover's pictures,
// and the page buttons turn the pictures' pages.
QByteArray interfaceFile(const Sample& sample)
{
    const Look look = lookOf(sample.theme);
    InterfaceText text;
    text.section("sys").key("keep", "true").key("cdrom", 0);
    text.section("form1").key("visible", 0);
    text.section("form3")
        .key("proportional", 0)
        .key("align", "auto")
        .key("height", 486)
        .key("width", 646)
        .key("picture", "true")
        .key("picline", stored(sample, "back.jpg"))
        .key("visible", 0)
        .key("cango", 1);
    text.section("form5").key("visible", 0);

    pictureElement(text, "minimizeforpic", kMinimize, stored(sample, "min1.jpg"), stored(sample, "min2.jpg"));
    pictureElement(text, "closeforpic", kClose, stored(sample, "close1.jpg"), stored(sample, "close2.jpg"));
    for (int n = 1; n <= 4; ++n) {
        const PageButtonPlace& button = kPageButtons[n - 1];
        pictureElement(text, QStringLiteral("pagepic%1").arg(n), QPoint(button.left, kPageButtonTop),
                       kTutorialPictures + QLatin1String(button.picture),
                       kTutorialPictures + QLatin1String(button.hover));
        text.key("transparent", 1).key("sound", kHoverSound);
    }
    text.section("pageforpic")
        .key("visible", "true")
        .key("top", kPageIndicator.y())
        .key("left", kPageIndicator.x())
        .key("picture", kTutorialPictures + "page0.bmp")
        .key("autosize", 1)
        .key("transparent", 1);
    text.section("pages").key("time", 20);
    for (int page = 1; page <= 20; ++page)
        text.key(QStringLiteral("page%1").arg(page), kTutorialPictures + QStringLiteral("page%1.bmp").arg(page));

    text.section("spicture1");
    place(text, kCover);
    text.key("picture", stored(sample, "cover1.jpg"))
        .key("picture2", stored(sample, "cover2.jpg"))
        .key("cursor", kHandCursor)
        .key("sound", kClickSound)
        .key("sound2", kHoverSound);
    flatButton(text, "sbutton1", kName, kAlbumName);
    fontKeys(text, Art::Palette::paper, 11, true);
    fontKeys(text, look.light, 11, true, QStringLiteral("2"));
    for (int index = 0; index < sample.grid.count(); ++index) {
        text.section(QStringLiteral("picture%1").arg(index + 1));
        place(text, sample.grid.subImage(index));
        text.key("proportional", 1).key("cursor", kHandCursor);
    }
    if (sample.windowPictures)
        windowPictureElements(text, sample);

    text.section("form10");
    for (int k = 1; k <= 6; ++k)
        text.key(QStringLiteral("checkbox%1").arg(k), k == 1 ? 1 : 0);
    text.key("page", 2);
    text.section("form25")
        .key("gif", 0)
        .key("checkbox1", 0)
        .key("checkbox2", 0)
        .key("checkbox3", 0)
        .key("checkbox4", 0)
        .key("checkbox9", 0)
        .key("checkbox6", 1)
        .key("checkbox7", 0)
        .key("checkbox8", 0)
        .key("checkbox5", 255)
        .key("down", 11);
    return text.bytes();
}

QByteArray list()
{
    InterfaceText text;
    for (const Sample& sample : kSamples) {
        text.section(QStringLiteral("skins%1").arg(sample.number))
            .key("name", QString::fromUtf8(sample.name))
            .key("pic", stored(sample, "preview.jpg"))
            .key("sys", stored(sample, "") + interfaceName(sample))
            .key("about", sample.windowPictures ? 1 : 0);
        if (sample.windowPictures) {
            text.key("pic1", QString::fromUtf8(sample.aboutPrompt));
            text.key("pic2", QString::fromUtf8(sample.settingsPrompt));
        }
        text.key("num", sample.grid.count());
    }
    return text.bytes();
}

// The sample's main window with a first page of pictures, at the size of the wizard's preview.
QImage preview(const Sample& sample)
{
    const Theme theme = sample.theme;
    QImage image = mainBackground(theme, sample.grid, buttonPlaces(sample));
    QPainter painter(&image);
    Art::prepare(painter);
    painter.drawImage(kMinimize, windowButton(WindowButton::Minimize, false, theme));
    painter.drawImage(kClose, windowButton(WindowButton::Close, false, theme));
    for (const PageButtonPlace& button : kPageButtons)
        painter.drawImage(QPoint(button.left, kPageButtonTop), seeThrough(pageButton(button.kind, false)));
    painter.drawImage(kPageIndicator, seeThrough(pageIndicator(1)));
    painter.drawImage(kCover.topLeft(), albumCover(theme, false));
    for (int index = 0; index < sample.grid.count(); ++index) {
        // Each picture scaled into its sub image as the album does, keeping its shape.
        const QRect place = sample.grid.subImage(index);
        const qreal scale = std::min(place.width() / 320.0, place.height() / 200.0);
        painter.drawImage(place.topLeft(), photo(sample.number * 9 + index, qRound(320 * scale), qRound(200 * scale)));
    }
    const QColor caption(246, 243, 236, 220);
    captionBar(painter, kName, 64, caption);
    for (const QRect& button : buttonPlaces(sample))
        captionBar(painter, button, 48, caption);
    painter.end();
    return image.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::vector<PictureFile> pictures()
{
    std::vector<PictureFile> all;
    for (const Sample& sample : kSamples) {
        const auto add = [&all, &sample](const char* name, std::function<QImage()> draw) {
            all.push_back({file(sample, name), std::move(draw)});
        };
        const Theme theme = sample.theme;
        add("preview.jpg", [sample] { return preview(sample); });
        add("back.jpg", [sample] { return mainBackground(sample.theme, sample.grid, buttonPlaces(sample)); });
        add("cover1.jpg", [theme] { return albumCover(theme, false); });
        add("cover2.jpg", [theme] { return albumCover(theme, true); });
        add("min1.jpg", [theme] { return windowButton(WindowButton::Minimize, false, theme); });
        add("min2.jpg", [theme] { return windowButton(WindowButton::Minimize, true, theme); });
        add("close1.jpg", [theme] { return windowButton(WindowButton::Close, false, theme); });
        add("close2.jpg", [theme] { return windowButton(WindowButton::Close, true, theme); });
        if (sample.windowPictures) {
            add("about.jpg", [theme] { return aboutWindow(theme); });
            add("sys.jpg", [theme] { return settingsWindow(theme, int(std::size(kSwitches))); });
        }
    }
    return all;
}

std::vector<DataFile> dataFiles()
{
    std::vector<DataFile> all = {{QStringLiteral("DATA/Guide/link.ini"), list}};
    for (const Sample& sample : kSamples)
        all.push_back({file(sample, "") + interfaceName(sample), [sample] { return interfaceFile(sample); }});
    return all;
}

}  // namespace WizardSamples
