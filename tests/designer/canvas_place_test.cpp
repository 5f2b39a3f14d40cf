// While designing on a 1366 x 768 screen, the main window starts where neither the palette nor
// the designer window covers its elements: right of the palette and below the designer.
#include "designer_fixture.h"

#include "forms/tform3.h"
#include "forms/tform7.h"

namespace {

class CanvasPlace : public DesignerTest {
protected:
    // A new user's start on a 1366 x 768 screen, up to the end of the designer's splash.
    void startOnLaptopScreen(const QString& workingFile)
    {
        services->setScreenSize({1366, 768});
        folder.writeText("\\sys.dat", workingFile);
        start();
        Form1->FormActivate();
        Form1->Timer1->fire();
        ASSERT_TRUE(Form3->visible() && Form6->visible() && Form7->visible());
    }

    // What covers the main window: the palette where it stands when shown, and the designer.
    static QStringList coveringTools()
    {
        QStringList tools;
        if (Form3->frameGeometry().intersects(Form7->frameGeometry()))
            tools << "palette";
        if (Form3->frameGeometry().intersects(Form6->frameGeometry()))
            tools << "designer";
        return tools;
    }
};

TEST_F(CanvasPlace, TheFirstStartShowsTheCanvasBesideThePaletteAndBelowTheDesigner)
{
    startOnLaptopScreen("[sys]\r\nkeep=false\r\n");
    EXPECT_EQ(Form7->left(), -10);
    EXPECT_EQ(coveringTools(), QStringList());
    EXPECT_EQ(Form3->size(), QSize(573, 430));
    EXPECT_LE(Form3->left(), Form7->frameGeometry().right() + 20);
    EXPECT_LE(Form3->top(), Form6->frameGeometry().bottom() + 20);
}

// A loaded design is placed as its file says and then moved clear of the tools, as far as the
// screen leaves room; a place already clear stays, and the file keeps the place it stores.
TEST_F(CanvasPlace, ALoadedDesignIsShownClearOfTheToolsAsFarAsTheScreenAllows)
{
    startOnLaptopScreen("[sys]\r\nkeep=false\r\n");
    const struct {
        const char* form3;
        bool clear;
        QPoint place;  // where it stays, when that is known
    } cases[] = {
        {"align=alnone\r\ntop=0\r\nleft=0\r\nheight=480\r\nwidth=640\r\n", true, {}},
        {"align=alnone\r\ntop=25\r\nleft=25\r\nheight=600\r\nwidth=800\r\n", true, {}},
        {"align=auto\r\nheight=600\r\nwidth=800\r\n", true, {}},
        {"align=alnone\r\ntop=300\r\nleft=400\r\nheight=300\r\nwidth=400\r\n", true, {400, 300}},
        // Too tall to fit below the designer: it goes as low as still ends on the screen.
        {"align=alnone\r\ntop=0\r\nleft=0\r\nheight=740\r\nwidth=1000\r\n", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form3);
        const QString design = QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\n") + QString::fromUtf8(c.form3);
        folder.writeText("\\design.dat", design);
        services->queueMessageBoxAnswer(mb::IdNo);
        services->queueOpenFile(folder.filePath("\\design.dat"));
        Form6->N5->click();
        if (c.clear) {
            EXPECT_EQ(coveringTools(), QStringList());
        } else {
            EXPECT_EQ(coveringTools(), QStringList{"designer"});
            EXPECT_EQ(Form3->frameGeometry().bottom(), 767);
        }
        if (!c.place.isNull()) {
            EXPECT_EQ(Form3->pos(), c.place);
        }
        EXPECT_GE(Form3->left(), 0);
        EXPECT_LE(Form3->frameGeometry().right(), 1365);
        EXPECT_EQ(folder.readText("\\sys.dat"), design);
    }
}

}  // namespace
