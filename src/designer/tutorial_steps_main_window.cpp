// Tutorial steps 1 to 6: a new interface, the main window, its minimise, interface-switch and
// close pictures, the interface list and the page pictures.
#include "designer/tutorial_actions.h"

#include "albumwindows/window_settings_open.h"

#include "designer/tform11.h"
#include "designer/tform36.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform5.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "forms/tform9.h"

#include "platform/controls/image.h"

namespace tutorial {

// New asks first, as it does when given by hand. Answered so that it goes on, it restarts the
// program at once, having moved the tutorial on itself, or clears the data folder first, and the
// tutorial moves on here; a New that does not go on leaves the tutorial at this step.
void newInterface()
{
    Form6->N23Click();
    confirm([] { Form36->BitBtn1Click(); });
    if (Form6->Timer4->enabled())
        Form49->SpeedButton3Click();
}

// The window loses its border and becomes 646 x 486, movable, centred, on the sample background.
void mainWindow()
{
    Form3->N6Click();
    confirm([] { Form9->BitBtn1Click(); });
    Form6->Form31Click();
    TForm5* d = Form5;
    d->setTabIndex(windowsettingspage::Main);
    d->Edit11->setText(QStringLiteral("486"));
    d->Edit12->setText(QStringLiteral("646"));
    d->CheckBox5->setChecked(true);
    d->RadioGroup4->setItemIndex(2);
    d->RadioButton4->setChecked(true);
    d->Edit8->setText(QStringLiteral("\\SKINS\\SKINS3\\1.jpg"));
    confirm([d] { d->BitBtn1Click(); });
}

// Each picture is placed where the image-form command armed it; one that is on the window already
// arms nothing and stays as it is.
void placeWindowPictures()
{
    struct Row {
        const char* kind;
        const char* element;
        const char* armed;
        int image;
        int left, top, height, width;
    };
    static const Row rows[] = {
        {"minimize", "minimizeforbutton", "minimizeforpic", 39, 398, 42, 23, 23},
        {"shell", "shell", "shellforpic", 45, 439, 32, 41, 84},
        {"close", "closeforbutton", "closeforpic", 40, 539, 42, 23, 23},
    };
    SharedVariables& v = shared();
    for (const Row& row : rows) {
        v.CurrentToolKind = QLatin1String(row.kind);
        v.CurrentElement = QLatin1String(row.element);
        Form6->N12Click();
        const QString section = QLatin1String(row.armed);
        if (Form7->Label1->caption() != section)
            continue;
        Image* image = Form3->Images[row.image];
        image->setLeft(row.left);
        image->setTop(row.top);
        image->setHeight(row.height);
        image->setWidth(row.width);
        showElement(image, section);
        IniFile& ini = canvas();
        ini.writeInteger(section, QStringLiteral("height"), image->height());
        ini.writeInteger(section, QStringLiteral("width"), image->width());
        ini.writeInteger(section, QStringLiteral("top"), image->top());
        ini.writeInteger(section, QStringLiteral("left"), image->left());
    }
}

// A picture element of the main window with its normal and hover picture and its place.
struct DressedPicture {
    const char* section;
    int image;
    const char* picture;
    const char* picture2;
    int left;
};

void dressWindowPictures()
{
    static const DressedPicture rows[] = {
        {"minimizeforpic", 39, "\\SKINS\\SKINS3\\s1.jpg", "\\SKINS\\SKINS3\\s2.jpg", 517},
        {"closeforpic", 40, "\\SKINS\\SKINS3\\s111.jpg", "\\SKINS\\SKINS3\\s222.jpg", 597},
        {"shellforpic", 45, "\\SKINS\\SKINS3\\s11.jpg", "\\SKINS\\SKINS3\\s22.jpg", 557},
    };
    for (const DressedPicture& row : rows) {
        const QString section = QLatin1String(row.section);
        Image* image = Form3->Images[row.image];
        shared().CurrentElement = section;
        giveHandCursor(image, section);
        loadPicture(image, section, QLatin1String(row.picture), QLatin1String(row.picture2));
        runGeneralSettings(SettingsOf::MainPicture, section, {.top = 15, .left = row.left});
        switchAutoSize(image, section);
    }
}

// The list's OK moves the tutorial on by itself when its first entry is this sample.
void interfaceList()
{
    Form3->N58Click();
    Form11->Edit1->setText(QStringLiteral("\\SKINS\\SKINS4\\skins4.dat"));
    confirm([] { Form11->BitBtn1Click(); });
}

void pagePictures()
{
    static const DressedPicture rows[] = {
        {"pagepic2", 41, "\\SKINS\\SKINS3\\next22.bmp", "\\SKINS\\SKINS3\\next2.bmp", 148},
        {"pagepic3", 42, "\\SKINS\\SKINS3\\next11.bmp", "\\SKINS\\SKINS3\\next1.bmp", 345},
        {"pagepic1", 43, "\\SKINS\\SKINS3\\next44.bmp", "\\SKINS\\SKINS3\\next4.bmp", 91},
        {"pagepic4", 44, "\\SKINS\\SKINS3\\next33.bmp", "\\SKINS\\SKINS3\\next3.bmp", 401},
    };
    for (const DressedPicture& row : rows) {
        const QString section = QLatin1String(row.section);
        Image* image = Form3->Images[row.image];
        shared().CurrentElement = section;
        showElement(image, section);
        giveHandCursor(image, section);
        image->setTransparent(true);
        canvas().writeBool(section, QStringLiteral("transparent"), image->transparent());
        loadPicture(image, section, QLatin1String(row.picture), QLatin1String(row.picture2));
        runGeneralSettings(SettingsOf::MainPicture, section, {.top = 37, .left = row.left});
        switchAutoSize(image, section);
    }
}

}  // namespace tutorial
