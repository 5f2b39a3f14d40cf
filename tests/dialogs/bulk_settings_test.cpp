/*
 * Checks the rest of Form24. That covers the show-count command (ComboBox1 kind, ComboBox2 count,
 * Button1), and how the type list fills the property list and enables the "反值" tick. It also
 * covers which captions each kind list enables, the sizes and group places the layout popup menu
 * gives, and the close handler handing back the other windows. Where only a command reads a list,
 * tests just set its index; choose also runs the list's handler, for the tests where that
 * handler's effect is checked.
 */
#include "dialogs_fixture.h"

#include "dialogs/tform24.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"

namespace {

using BulkSettings = DialogsTest;

// Chooses a list's item as the user does, running its change handler.
void choose(ComboBox* list, int index)
{
    list->setItemIndex(index);
    list->onChange();
}

TEST_F(BulkSettings, TheShowCountListFollowsTheKind)
{
    startDesign();
    // Kind 1 has twenty members, so the count list runs "1" to "20" and starts on "1". Kind 4
    // gives ten and starts on the first.
    choose(Form24->ComboBox1, 1);
    EXPECT_EQ(Form24->ComboBox2->items().size(), 20);
    EXPECT_EQ(Form24->ComboBox2->items().last(), "20");
    EXPECT_EQ(Form24->ComboBox2->text(), "1");
    choose(Form24->ComboBox1, 4);
    EXPECT_EQ(Form24->ComboBox2->items().size(), 10);
    EXPECT_EQ(Form24->ComboBox2->itemIndex(), 0);
}

TEST_F(BulkSettings, ShowingTheFirstElementsOfAKindHidesNone)
{
    startDesign();
    // Images[8..17] are images 1 to 10. All are hidden, then 1 to 8 are shown again, so the check
    // below tells hiding apart from not showing.
    for (int n = 8; n <= 17; ++n)
        Form3->Images[n]->hide();
    for (int n = 8; n <= 15; ++n)
        Form3->Images[n]->show();
    Form24->ComboBox1->setItemIndex(2);
    Form24->ComboBox2->setText(QStringLiteral("5"));
    Form24->Button1Click();
    for (int n = 1; n <= 10; ++n) {
        // Showing five leaves images 6 to 8 visible, and visible is written only for sections 1 to
        // 5.
        EXPECT_EQ(Form3->Images[n + 7]->visible(), n <= 8) << n;
        EXPECT_EQ(hasKey(QStringLiteral("spicture%1").arg(n), "visible"), n <= 5) << n;
    }
    EXPECT_EQ(key("spicture5", "visible"), "true");
    EXPECT_FALSE(undoCopyTaken());

    Form24->ComboBox1->setItemIndex(5);
    // Kind 5 is twenty members, reached as Labels[11..30] and sections label1 to label20.
    Form24->ComboBox2->setText(QStringLiteral("20"));
    Form24->Button1Click();
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(Form3->Labels[n + 10]->visible()) << n;
        EXPECT_EQ(key(QStringLiteral("label%1").arg(n), "visible"), "true") << n;
    }
}

TEST_F(BulkSettings, ShowWritesNothingWithoutAKindOrACountAndNothingBeyondTheKind)
{
    startDesign();
    const QString before = working();
    const struct {
        int kind;
        const char* count;
        int errors;
    } nothing[] = {{0, "0", 0}, {0, "-3", 0}, {-1, "5", 0}, {3, "个数", 1}, {3, "", 1}};
    for (const auto& c : nothing) {
        SCOPED_TRACE(c.count);
        services->clear();
        Form24->ComboBox1->setItemIndex(c.kind);
        Form24->ComboBox2->setText(QLatin1String(c.count));
        Form24->Button1->click();
        EXPECT_EQ(working(), before);
        EXPECT_EQ(services->errors().size(), c.errors);
    }
    // A typed count above the ten main buttons shows all ten and writes no section for buttons
    // the window does not have.
    Form24->ComboBox1->setItemIndex(0);
    Form24->ComboBox2->setText(QStringLiteral("15"));
    Form24->Button1->click();
    EXPECT_TRUE(Form3->SpeedButtons[10]->visible());
    EXPECT_EQ(key("sbutton10", "visible"), "true");
    EXPECT_FALSE(ini().sectionExists(QStringLiteral("sbutton11")));
}

TEST_F(BulkSettings, TheTypeFillsThePropertyListAndTheRowOffersTheOppositeValue)
{
    startDesign();
    // The tick is set first to show that it survives being disabled.
    Form24->CheckBox1->setChecked(true);
    choose(Form24->ComboBox4, 1);
    EXPECT_EQ(Form24->ComboBox5->items(),
              QStringList({"经过音效", "点击音效", "自动大小", "自动缩放", "手形鼠标", "透明", "删除"}));
    EXPECT_EQ(Form24->ComboBox5->text(), "属性选择");
    // The row list is replaced and left on its caption with no row chosen, and the tick stays
    // disabled until a row is picked.
    EXPECT_EQ(Form24->ComboBox5->itemIndex(), -1);
    EXPECT_FALSE(Form24->CheckBox1->isEnabled());

    choose(Form24->ComboBox5, 5);  // "透明"
    EXPECT_TRUE(Form24->CheckBox1->isEnabled());
    // Row 5 enables the tick, and the tick set earlier is kept.
    EXPECT_TRUE(Form24->CheckBox1->checked());
    choose(Form24->ComboBox5, 6);  // "删除"
    EXPECT_FALSE(Form24->CheckBox1->isEnabled());

    // Another type takes the choice away and disables "反值" whatever its tick.
    choose(Form24->ComboBox5, 0);
    choose(Form24->ComboBox4, 0);
    EXPECT_EQ(Form24->ComboBox5->items(),
              QStringList({"字体设置", "点击字体", "点击音效", "手形鼠标", "透明", "删除"}));
    EXPECT_FALSE(Form24->CheckBox1->isEnabled());
    // Row 0 on buttons is the font row, which keeps the tick disabled.
    choose(Form24->ComboBox5, 0);  // "字体设置"
    EXPECT_FALSE(Form24->CheckBox1->isEnabled());
    choose(Form24->ComboBox4, 2);
    EXPECT_EQ(Form24->ComboBox5->items().value(1), "转换字体");

    // A typed type keeps the list it had.
    Form24->ComboBox4->setText(QStringLiteral("别的"));
    // A typed type leaves the row list of the type chosen last.
    Form24->ComboBox4->onChange();
    EXPECT_EQ(Form24->ComboBox5->items().value(1), "转换字体");
}

TEST_F(BulkSettings, ChoosingAKindEnablesTheLabelsOfItsGroup)
{
    startDesign();
    EXPECT_FALSE(Form24->Label2->isEnabled());
    EXPECT_FALSE(Form24->Label16->isEnabled());
    // ComboBox3 enables Label2 and Label3 but not Label7. ComboBox6 then enables the twelve
    // captions listed below.
    choose(Form24->ComboBox3, 0);
    EXPECT_TRUE(Form24->Label2->isEnabled());
    EXPECT_TRUE(Form24->Label3->isEnabled());
    EXPECT_FALSE(Form24->Label7->isEnabled());
    choose(Form24->ComboBox6, 0);
    for (Label* label :
         {Form24->Label7, Form24->Label8, Form24->Label10, Form24->Label19, Form24->Label9, Form24->Label18,
          Form24->Label11, Form24->Label13, Form24->Label15, Form24->Label17, Form24->Label14, Form24->Label16})
        EXPECT_TRUE(label->isEnabled()) << label->caption().toStdString();
}

TEST_F(BulkSettings, TheLayoutMenuShowsOneGroupOrAllThree)
{
    startDesign();
    // The position is set first to show that no layout choice moves the form.
    Form24->moveTo(100, 120);
    Form24->showForm();
    Form24->SpeedButton1->click();
    EXPECT_TRUE(Form24->PopupMenu1->isVisible());
    Form24->PopupMenu1->hide();

    // N2 shows GroupBox4 alone at (8, 32) in a 329 x 281 form, with SpeedButton4 shown.
    Form24->N2->click();
    EXPECT_EQ(Form24->size(), QSize(329, 281));
    EXPECT_TRUE(Form24->GroupBox4->visible());
    EXPECT_FALSE(Form24->GroupBox3->visible());
    EXPECT_FALSE(Form24->GroupBox2->visible());
    EXPECT_EQ(Form24->GroupBox4->pos(), QPoint(8, 32));
    EXPECT_TRUE(Form24->SpeedButton4->visible());

    // N5 shows all three groups in 649 x 427, moves GroupBox4 to (328, 32), and hides SpeedButton3
    // and SpeedButton4.
    Form24->N5->click();
    EXPECT_EQ(Form24->size(), QSize(649, 427));
    EXPECT_EQ(Form24->GroupBox4->pos(), QPoint(328, 32));
    EXPECT_FALSE(Form24->SpeedButton4->visible());
    EXPECT_FALSE(Form24->SpeedButton3->visible());
    EXPECT_TRUE(Form24->SpeedButton1->visible());

    // N3 shows GroupBox2 alone at (8, 32) in 649 x 186. After N5, GroupBox2 sits lower, at (8,
    // 274).
    Form24->N3->click();
    EXPECT_EQ(Form24->size(), QSize(649, 186));
    EXPECT_EQ(Form24->GroupBox2->pos(), QPoint(8, 32));
    EXPECT_FALSE(Form24->GroupBox3->visible());
    Form24->N5->click();
    EXPECT_EQ(Form24->GroupBox2->pos(), QPoint(8, 274));
    EXPECT_TRUE(Form24->GroupBox3->visible());
    EXPECT_TRUE(Form24->GroupBox4->visible());

    // N1 shows GroupBox3 alone in 334 x 282, with SpeedButton3 shown.
    Form24->N1->click();
    EXPECT_EQ(Form24->size(), QSize(334, 282));
    EXPECT_TRUE(Form24->GroupBox3->visible());
    EXPECT_FALSE(Form24->GroupBox4->visible());
    EXPECT_TRUE(Form24->SpeedButton3->visible());
    EXPECT_EQ(Form24->pos(), QPoint(100, 120));
}

TEST_F(BulkSettings, TheCloseGivesBackAllFourWindowsWhicheverIsDesigned)
{
    startDesign();
    for (bool mainShown : {false, true}) {
        SCOPED_TRACE(mainShown);
        Form6->Label1->setCaption(QStringLiteral("3"));
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            window->setEnabled(false);
        Form3->setVisible(mainShown);
        Form6->hide();
        Form7->hide();
        Form6->setTop(-5);
        Form24->showForm();
        Form24->closeForm();
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            EXPECT_TRUE(window->isEnabled()) << window->objectName().toStdString();
        EXPECT_EQ(Form7->visible(), mainShown);
        EXPECT_TRUE(Form6->visible());
        // The close brings Form6 back and moves it from a top of -5 to -63. Form7 comes back only
        // when Form3 was shown.
        EXPECT_EQ(Form6->top(), -63);
    }
}

}  // namespace
