#include "titles_fixture.h"

namespace {

using TitleMouse = TitleTest;

// A played album shows no designer and no palette: a title under the pointer only shows its
// hover font once armed, and a press on a sub title still names the current item.
TEST_F(TitleMouse, InPlayModeATitleShowsItsHoverFontAndNamesItsItemOnly)
{
    startPlay(
        playFile("[slabel4]\r\nvisible=true\r\nfont.size2=20\r\nfont.style.fsunderline2=1\r\nsound=\\a.wav\r\n"
                 "[label18]\r\nvisible=true\r\ntop=60\r\nleft=50\r\n"));
    Form3->N29->setChecked(true);
    Form3->N36->setChecked(false);
    shared().CurrentElement = "before";

    Label* main = Form3->Labels[4];
    main->setBounds(10, 10, 48, 16);
    main->show();
    moveTo(main, {2, 2});
    EXPECT_NE(main->font().size(), 20);
    shared().HoverArmed["slabel4"] = 1;
    moveTo(main, {3, 3});
    EXPECT_EQ(main->font().size(), 20);
    EXPECT_TRUE(main->font().underline);
    EXPECT_EQ(shared().HoverArmed.value("slabel4"), 0);

    Label* sub = Form3->Labels[28];
    sub->setBounds(50, 60, 48, 16);
    sub->show();
    press(sub, {4, 5}, Qt::RightButton);
    EXPECT_EQ(Form3->Edit2->text(), "18");
    EXPECT_EQ(shared().DragOrigin, QPoint(4, 5));
    moveBy(sub, {10, 10});
    release(sub, Qt::RightButton);

    EXPECT_EQ(sub->pos(), QPoint(50, 60));
    EXPECT_EQ(shared().CurrentElement, "before");
    EXPECT_FALSE(Form3->N36->checked());
    EXPECT_FALSE(undoCopyTaken());
    EXPECT_EQ(key("label18", "top"), "60");
}

}  // namespace
