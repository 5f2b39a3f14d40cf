// Tutorial steps 7 to 12: the sub images, sub buttons and main images in bulk, the main images'
// pictures and sounds, the quick link of main image 1 and its conversion to main button 1.
#include "designer/tutorial_actions.h"

#include "dialogs/bulk_properties.h"

#include "dialogs/tform24.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"
#include "forms/tform8.h"
#include "links/tform28.h"
#include "links/tform31.h"

#include "platform/controls/image.h"

namespace tutorial {

namespace {

// The bulk kinds of the dialog's kind lists.
enum BulkKind { MainButtons = 0, SubButtons = 1, MainImages = 2, SubImages = 3 };
// The bulk types of its property list.
enum BulkType { ButtonType = 0, ImageType = 1 };

void showFirst(BulkKind kind, int countItem)
{
    Form24->ComboBox1->setItemIndex(kind);
    Form24->ComboBox2->setItemIndex(countItem);
    confirm([] { Form24->Button1Click(); });
}

// The property list is filled as choosing the type fills it, and "反值" is left out.
void chooseType(BulkType type)
{
    TForm24* d = Form24;
    d->ComboBox4->setItemIndex(type);
    d->ComboBox5->setItems(bulkPropertyItems(type));
    d->ComboBox5->setEnabled(true);
    d->CheckBox1->setEnabled(false);
    d->CheckBox1->setChecked(false);
}

void giveProperty(int propertyItem)
{
    Form24->ComboBox5->setItemIndex(propertyItem);
    confirm([] { Form24->Button2Click(); });
}

void giveSize(BulkKind kind, const QString& height, const QString& width)
{
    Form24->ComboBox3->setItemIndex(kind);
    Form24->Edit1->setText(height);
    Form24->Edit2->setText(width);
    confirm([] { Form24->Button3Click(); });
}

struct Grid {
    const char* top;
    const char* left;
    int perRowItem;
    const char* verticalGap;
    const char* horizontalGap;
};

void arrange(BulkKind kind, const Grid& grid)
{
    TForm24* d = Form24;
    d->ComboBox6->setItemIndex(kind);
    d->Edit6->setText(QLatin1String(grid.top));
    d->Edit5->setText(QLatin1String(grid.left));
    d->ComboBox8->setItemIndex(grid.perRowItem);
    d->Edit8->setText(QLatin1String(grid.verticalGap));
    d->Edit7->setText(QLatin1String(grid.horizontalGap));
    confirm([d] { d->Button4Click(); });
}

}  // namespace

// Nine sub images, scaled to fit, in rows of three.
void bulkSubImages()
{
    prepareBulk();
    showFirst(SubImages, 8);
    chooseType(ImageType);
    giveProperty(3);
    giveSize(SubImages, QStringLiteral("88"), QStringLiteral("138"));
    arrange(SubImages, {"105", "31", 2, "38", "16"});
    restoreBulk();
}

// Nine flat sub buttons with the hand cursor over the sub images, without captions.
void bulkSubButtons()
{
    prepareBulk();
    showFirst(SubButtons, 8);
    chooseType(ButtonType);
    giveProperty(3);
    giveProperty(4);
    giveSize(SubButtons, QStringLiteral("91"), QStringLiteral("141"));
    arrange(SubButtons, {"104", "29", 2, "35", "14"});
    restoreBulk();
    for (int k = 1; k <= 9; ++k)
        runGeneralSettings(SettingsOf::MainButton, QStringLiteral("button%1").arg(k), {.caption = QString()});
}

// Eight main images with the hand cursor in one column on the right.
void bulkMainImages()
{
    prepareBulk();
    showFirst(MainImages, 7);
    chooseType(ImageType);
    giveProperty(4);
    giveSize(MainImages, QStringLiteral("33"), QStringLiteral("111"));
    arrange(MainImages, {"106", "518", 0, "6", "518"});
    restoreBulk();
}

// Main image k is Image7+k, "spicture<k>", with "\SKINS\SKINS3\l<k>.jpg" and its hover picture
// "l<k><k>.jpg".
void mainImagePictures()
{
    for (int k = 1; k <= 8; ++k) {
        const QString section = QStringLiteral("spicture%1").arg(k);
        loadPicture(Form3->Images[7 + k], section, QStringLiteral("\\SKINS\\SKINS3\\l%1.jpg").arg(k),
                    QStringLiteral("\\SKINS\\SKINS3\\l%1%1.jpg").arg(k));
        canvas().writeString(section, QStringLiteral("sound"), QStringLiteral("\\sound\\START.WAV"));
        canvas().writeString(section, QStringLiteral("sound2"), QStringLiteral("\\sound\\button.wav"));
    }
}

// The quick link's timer fills the link editor page by page after the step has returned.
void quickLink()
{
    shared().CurrentElement = QStringLiteral("spicture1");
    Form3->N24Click();
    Form8->SpeedButton1Click();
    Form28->ShellTreeView1->setRoot(Form1->Edit4->text() + QStringLiteral("\\pic\\"));
    Form28->ComboBox1->setItemIndex(8);
    Form28->CheckBox1->setChecked(true);
    confirm([] { Form28->BitBtn2Click(); });
}

void linkConversion()
{
    Form31->ComboBox1->setItemIndex(0);
    Form8->SpeedButton7Click();
    confirm([] { Form31->Button1Click(); });
    Form31->closeForm();
    Form8->closeForm();
}

}  // namespace tutorial
