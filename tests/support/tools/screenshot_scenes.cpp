// The screenshot tool (scripts/screenshots.sh): windows filled by hand, as no command of the
// program fills them, written as pictures for a person to look at. Nothing here is checked; the
// tests check what the windows show when the program's own commands fill them.
#include "albumwindows/album_fixture.h"
#include "dialogs/dialogs_fixture.h"

#include "albumwindows/tform20.h"
#include "albumwindows/tform25.h"
#include "albumwindows/tform26.h"
#include "dialogs/tform23.h"
#include "dialogs/tform24.h"
#include "forms/tform18.h"
#include "forms/tform4.h"
#include "forms/tform9.h"
#include "support/screenshot.h"

namespace {

using PropertyDialogs = DialogsTest;

// Fills each property dialog with sample values and saves one picture for each state. Form4 is
// reshaped for a second opener partway through, so the order of these steps matters.
TEST_F(PropertyDialogs, FilledAsTheirOpenersFillThem)
{
    startDesign();

    Form4->setCaption(QStringLiteral("Sbutton1"));
    Form4->Edit1->setText(QStringLiteral("40"));
    Form4->Edit2->setText(QStringLiteral("80"));
    Form4->Edit3->setText(QStringLiteral("120"));
    Form4->Edit4->setText(QStringLiteral("36"));
    Form4->Edit5->setText(QStringLiteral("主按钮1"));
    Form4->ComboBox1->setItemIndex(1);
    Form4->Shape1->setBrushColor(0x0000FF);
    saveScreenshot(Form4, QStringLiteral("general_settings_size"));
    // The second picture shows the button page with the same values as the first.
    Form4->PageControl1->setActivePage(Form4->TabSheet2);
    saveScreenshot(Form4, QStringLiteral("general_settings_button"));
    // The main window's title opener.
    Form4->setCaption(QStringLiteral("label3"));
    // These changes stay on Form4 afterwards. The two pictures saved before them are not affected.
    Form4->ComboBox1->hide();
    Form4->Label6->setCaption(QStringLiteral("背景色："));
    Form4->Shape1->setLeft(88);
    Form4->Shape1->setBrushColor(0xF0CAA6);
    saveScreenshot(Form4, QStringLiteral("general_settings_title"));

    Form9->setCaption(QStringLiteral("Shape2"));
    Form9->Edit1->setText(QStringLiteral("65"));
    Form9->Edit2->setText(QStringLiteral("120"));
    Form9->Edit3->setText(QStringLiteral("30"));
    Form9->Edit4->setText(QStringLiteral("40"));
    Form9->Edit5->setText(QStringLiteral("2"));
    Form9->Shape1->setBrushColor(0xFFFFFF);
    Form9->Shape2->setBrushColor(0x800000);
    Form9->ComboBox4->setItemIndex(3);
    Form9->ComboBox3->setItemIndex(1);
    Form9->ComboBox2->setItemIndex(6);
    Form9->ComboBox1->setItemIndex(2);
    saveScreenshot(Form9, QStringLiteral("frame_settings"));

    Form23->Edit1->setText(QStringLiteral("280"));
    Form23->Edit2->setText(QStringLiteral("280"));
    Form23->Edit3->setText(QStringLiteral("60"));
    Form23->Edit4->setText(QStringLiteral("200"));
    Form23->Shape1->setBrushColor(0x000080);
    Form23->Shape2->setBrushColor(0x008000);
    Form23->Shape3->setBrushColor(0xC0C0C0);
    Form23->Edit5->setText(QStringLiteral("1"));
    Form23->Edit6->setText(QStringLiteral("1"));
    Form23->Edit7->setText(QStringLiteral("150"));
    Form23->Edit8->setText(QStringLiteral("138"));
    // Each tab gives one picture named after its page's objectName, so renaming a page renames its
    // file.
    for (TabSheet* page : {Form23->TabSheet1, Form23->TabSheet2, Form23->TabSheet3}) {
        Form23->PageControl1->setActivePage(page);
        saveScreenshot(Form23, QStringLiteral("browser_settings_%1").arg(page->objectName()));
    }

    // Form24 is saved as it stands first. N3Click and N1Click then change what it shows before the
    // second and third pictures.
    saveScreenshot(Form24, QStringLiteral("bulk_settings"));
    Form24->N3Click();
    saveScreenshot(Form24, QStringLiteral("bulk_settings_arrangement"));
    Form24->N1Click();
    saveScreenshot(Form24, QStringLiteral("bulk_settings_property"));
}

using AlbumWindowDialogs = AlbumWindowsTest;

TEST_F(AlbumWindowDialogs, TheSmallSettingsDialogs)
{
    startDesign();
    // Only the combo and check states are set here; every other control is saved as it stands.
    Form25->ComboBox1->setItemIndex(0);
    saveScreenshot(Form25, "albumwindows_other_settings");
    Form26->ComboBox1->setItemIndex(2);
    saveScreenshot(Form26, "albumwindows_full_screen");
    Form20->CheckBox1->setChecked(true);
    Form20->ComboBox1->setItemIndex(0);
    Form20->ComboBox2->setItemIndex(0);
    saveScreenshot(Form20, "albumwindows_window_adjust");
}

TEST_F(AlbumWindowDialogs, TheMusicListWithTwoSongs)
{
    startDesign(designFile(""));
    Form18->showForm();
    Form18->FormActivate();
    // The list and the memo are filled after FormActivate, so the picture shows these two songs
    // whatever the activation put there.
    const QStringList songs = {"\\music\\morning.mp3", "\\music\\evening.mid"};
    Form18->ListBox1->setItems(songs);
    Form18->Memo1->setLines(songs);
    Form18->CheckBox1->setChecked(true);
    saveScreenshot(Form18, "albumwindows_music_list");
}

}  // namespace
