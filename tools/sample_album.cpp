// The files of the tutorial's sample album, and its second interface.
#include "sample_album.h"

#include "interface_text.h"

namespace SampleAlbum {
namespace {

// kSkins3 is the folder the files are written to. kStoredSkins3 is the same folder as interface
// text refers to it, with a leading backslash.
const QString kSkins3 = QStringLiteral("SKINS/SKINS3/");
const QString kStoredSkins3 = QStringLiteral("\\SKINS\\SKINS3\\");

// The number of quick-link pictures: two pages of nine.
constexpr int kQuickLinkPictures = 18;

// A picture element with the hand cursor at its place, sized by its picture.
void dressedPicture(InterfaceText& text, const QString& section, int top, int left, const QString& picture,
                    const QString& picture2)
{
    // Both pictures get the stored-folder prefix, so callers pass bare file names.
    text.section(section)
        .key("visible", "true")
        .key("top", top)
        .key("left", left)
        .key("picture", kStoredSkins3 + picture)
        .key("picture2", kStoredSkins3 + picture2)
        .key("autosize", 1)
        .key("cursor", -21);
}

}  // namespace

// The same album in the sand theme: its own background, the tutorial's buttons, menu tabs, page
// pictures and grid of sub images and sub buttons. It is a finished interface ([sys] "keep"
// "true") of a hard-disk album, as the interface list expects of its entries.
QByteArray secondInterface()
{
    InterfaceText text;
    text.section("sys").key("keep", "true").key("cdrom", 0);
    text.section("form3")
        .key("proportional", 0)
        .key("align", "auto")
        .key("height", 486)
        .key("width", 646)
        .key("picture", "true")
        .key("picline", "\\SKINS\\SKINS4\\skins4.jpg")
        .key("visible", 0)
        .key("cango", 1);
    // These names are the window-button files that pictures() produces, so the interface refers
    // only to drawn files.
    dressedPicture(text, "minimizeforpic", 15, 517, "s1.jpg", "s2.jpg");
    dressedPicture(text, "shellforpic", 15, 557, "s11.jpg", "s22.jpg");
    dressedPicture(text, "closeforpic", 15, 597, "s111.jpg", "s222.jpg");
    // With pictures() mapping next<n> to its page button, left to right these are First (next44),
    // Previous (next22), Next (next11) and Last (next33).
    const struct {
        int number;
        int left;
        const char* picture;
        const char* picture2;
    } pages[] = {{1, 91, "next44.bmp", "next4.bmp"},
                 {2, 148, "next22.bmp", "next2.bmp"},
                 {3, 345, "next11.bmp", "next1.bmp"},
                 {4, 401, "next33.bmp", "next3.bmp"}};
    for (const auto& page : pages) {
        const QString section = QStringLiteral("pagepic%1").arg(page.number);
        dressedPicture(text, section, 37, page.left, QLatin1String(page.picture), QLatin1String(page.picture2));
        // This key has no section of its own, so it goes into the pagepic section that
        // dressedPicture just opened.
        text.key("transparent", 1);
    }
    // page0.bmp is the indicator that shows no page.
    text.section("pageforpic")
        .key("visible", "true")
        .key("top", 39)
        .key("left", 537)
        .key("picture", kStoredSkins3 + "page0.bmp")
        .key("autosize", 1);
    text.section("pages").key("time", 20);
    // Keys page1 to page20 name the indicator files that pictures() draws for pages 1 to 20.
    for (int k = 1; k <= 20; ++k)
        text.key(QStringLiteral("page%1").arg(k), kStoredSkins3 + QStringLiteral("page%1.bmp").arg(k));

    // The tabs run from top 106 (k = 1) to 379 (k = 8) in 39-pixel steps; at height 33 that leaves
    // 6-pixel gaps. "l%1%1" repeats k, so k = 3 gives the hover file l33.jpg.
    for (int k = 1; k <= 8; ++k) {
        text.section(QStringLiteral("spicture%1").arg(k))
            .key("visible", "true")
            .key("top", 106 + (k - 1) * 39)
            .key("left", 518)
            .key("height", 33)
            .key("width", 111)
            .key("picture", kStoredSkins3 + QStringLiteral("l%1.jpg").arg(k))
            .key("picture2", kStoredSkins3 + QStringLiteral("l%1%1.jpg").arg(k))
            .key("cursor", -21)
            .key("sound", "\\sound\\START.WAV")
            .key("sound2", "\\sound\\button.wav");
    }
    // For k = 5: row 1, column 1, picture at top 231 and left 185, and its button at top 230 and
    // left 184. Each button is 3 pixels larger each way than its picture.
    for (int k = 1; k <= 9; ++k) {
        const int row = (k - 1) / 3;
        const int column = (k - 1) % 3;
        text.section(QStringLiteral("picture%1").arg(k))
            .key("visible", "true")
            .key("top", 105 + row * 126)
            .key("left", 31 + column * 154)
            .key("height", 88)
            .key("width", 138)
            .key("proportional", 1);
        text.section(QStringLiteral("button%1").arg(k))
            .key("visible", "true")
            .key("top", 104 + row * 126)
            .key("left", 29 + column * 155)
            .key("height", 91)
            .key("width", 141)
            .key("caption", QString())
            .key("flat", 1)
            .key("cursor", -21);
    }
    text.section("form10").key("checkbox3", 1).key("page", 0);
    return text.bytes();
}

std::vector<PictureFile> pictures()
{
    using namespace Draw;
    std::vector<PictureFile> all;
    // Only name and draw function are stored; nothing is drawn until a caller invokes draw.
    const auto add = [&all](const QString& name, std::function<QImage()> draw) {
        all.push_back({name, std::move(draw)});
    };

    add(kSkins3 + "1.jpg", [] { return mainBackground(Theme::Evening); });
    add(kSkins3 + "2.jpg", extensionStrip);
    add(QStringLiteral("SKINS/SKINS4/skins4.jpg"), [] { return mainBackground(Theme::Sand); });

    const struct {
        const char* normal;
        const char* hover;
        WindowButton kind;
    } windowButtons[] = {{"s1.jpg", "s2.jpg", WindowButton::Minimize},
                         {"s11.jpg", "s22.jpg", WindowButton::Switch},
                         {"s111.jpg", "s222.jpg", WindowButton::Close}};
    for (const auto& b : windowButtons) {
        add(kSkins3 + QLatin1String(b.normal), [kind = b.kind] { return windowButton(kind, false); });
        add(kSkins3 + QLatin1String(b.hover), [kind = b.kind] { return windowButton(kind, true); });
    }

    // "next<n><n>.bmp" is the normal look of page button n, "next<n>.bmp" its hover look.
    const PageButton pageButtons[] = {PageButton::Next, PageButton::Previous, PageButton::Last, PageButton::First};
    for (int n = 1; n <= 4; ++n) {
        // n counts from 1 while the array counts from 0: n = 1 is Next, giving next11.bmp normal
        // and next1.bmp hover.
        const PageButton kind = pageButtons[n - 1];
        add(kSkins3 + QStringLiteral("next%1%1.bmp").arg(n), [kind] { return pageButton(kind, false); });
        add(kSkins3 + QStringLiteral("next%1.bmp").arg(n), [kind] { return pageButton(kind, true); });
    }

    for (int k = 1; k <= 8; ++k) {
        add(kSkins3 + QStringLiteral("l%1.jpg").arg(k), [k] { return menuTab(k, false); });
        add(kSkins3 + QStringLiteral("l%1%1.jpg").arg(k), [k] { return menuTab(k, true); });
    }
    add(kSkins3 + "l9.jpg", [] { return adjustTab(false); });
    add(kSkins3 + "l99.jpg", [] { return adjustTab(true); });
    // Pages 0 to 20 give 21 files; page0 is the empty indicator that pageforpic shows.
    for (int page = 0; page <= 20; ++page)
        add(kSkins3 + QStringLiteral("page%1.bmp").arg(page), [page] { return pageIndicator(page); });

    add(kSkins3 + "open.jpg", welcome);
    add(kSkins3 + "sys.jpg", [] { return settingsWindow(); });
    add(kSkins3 + "about.jpg", [] { return aboutWindow(); });
    add(kSkins3 + "open1.jpg", startupWindow);
    add(kSkins3 + "exit.jpg", endWindow);

    for (int n = 1; n <= kQuickLinkPictures; ++n)
        add(QStringLiteral("pic/%1.jpg").arg(n, 2, 10, QLatin1Char('0')), [n] { return photo(n, 320, 200); });
    return all;
}

std::vector<DataFile> dataFiles()
{
    // Each make function runs only when called. skins4.dat names skins4.jpg, which pictures()
    // draws, and the two WAV paths match the sound keys of the menu tabs.
    return {
        {QStringLiteral("SKINS/SKINS4/skins4.dat"), secondInterface},
        {QStringLiteral("sound/START.WAV"), clickSound},
        {QStringLiteral("sound/button.wav"), hoverSound},
        {QStringLiteral("sound/1.ogg"), [] { return song(1); }},
        {QStringLiteral("sound/2.ogg"), [] { return song(2); }},
        {QStringLiteral("sound/3.ogg"), [] { return song(3); }},
    };
}

}  // namespace SampleAlbum
