// Pages of the data folder kept with the undo copy: they go with the undo copy they were kept
// with, and with nothing else.
#include "design/kept_pages.h"
#include "design/file_copy.h"
#include "designer_fixture.h"

#include "forms/tform3.h"
#include "platform/handler_guard.h"

#include <QDir>
#include <QFile>

namespace {

using KeptPages = DesignerTest;

const QString kDesign = QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\ncolor=255\r\n");
const QString kOtherDesign = QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\ncolor=9\r\n");
const QString kPage = QStringLiteral("\\data\\sbutton1.ini");

// The design with its page, kept with the undo copy as New keeps it; then the page goes and
// the other design takes the design's place.
void keepAndReplace(const ProgramFolder& folder)
{
    folder.writeText(kPage, "kept");
    PagesToKeep pages;
    pages.names = QStringList{QStringLiteral("sbutton1.ini")};
    pages.wholeDataFolder = true;
    runGuarded([&pages] { TakeUndoCopy(pages); });
    QFile::remove(folder.filePath(kPage));
    folder.writeText("\\sys.dat", kOtherDesign);
}

// An ordinary undo copy replaces the design the kept pages go with, and lets them go; an undo
// copy changed behind them is not theirs, and its undo takes none of them back.
TEST_F(KeptPages, TheyGoOnlyWithTheirOwnUndoCopy)
{
    startDesigner(kDesign);
    keepAndReplace(folder);
    runGuarded([] { TakeUndoCopy(); });
    EXPECT_FALSE(folder.exists("\\bak.pages"));
    Form6->N17->click();
    EXPECT_EQ(working(), kOtherDesign);
    EXPECT_FALSE(folder.exists(kPage));

    keepAndReplace(folder);
    folder.writeText("\\bak.dat", kDesign + "[form4]\r\n");
    Form6->N17->click();
    EXPECT_EQ(working(), kDesign + "[form4]\r\n");
    EXPECT_FALSE(folder.exists(kPage));
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

// Kept pages that no undo can bring back any more, because an ordinary undo copy or a new keep
// takes the place of theirs, go to the desktop's trash, never into nothing; where the trash cannot
// take them they stay in the program folder beside, said once.
TEST_F(KeptPages, PagesNoUndoCanBringBackGoToTheTrash)
{
    const struct {
        const char* replacedBy;
        bool keeping;
        bool trashTakes;
    } cases[] = {
        {"an ordinary undo copy", false, true},
        {"a new keep", true, true},
        {"an ordinary undo copy, no trash", false, false},
        {"a new keep, no trash", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replacedBy);
        startDesigner(kDesign);
        keepAndReplace(folder);
        services->clear();
        services->queueTrashResult(c.trashTakes);
        PagesToKeep pages;
        pages.names = QStringList{QStringLiteral("sbutton1.ini")};
        runGuarded([&] {
            if (c.keeping)
                TakeUndoCopy(pages);
            else
                TakeUndoCopy();
        });
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        ASSERT_EQ(services->callsOf("moveToTrash").size(), 1);
        const QDir program(folder.path());
        const QStringList aside = program.entryList({"bak.pages.2*"}, QDir::Dirs);
        QString kept;
        if (c.trashTakes) {
            const QDir trash(services->trashFolder());
            kept = trash.filePath(trash.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0)) + "/sbutton1.ini";
            EXPECT_TRUE(aside.isEmpty());
            EXPECT_TRUE(services->messages().isEmpty());
        } else {
            ASSERT_EQ(aside.size(), 1);
            kept = program.filePath(aside.first()) + "/sbutton1.ini";
            ASSERT_EQ(services->messages().size(), 1);
            EXPECT_TRUE(services->messages().first().contains(aside.first()));
        }
        QFile page(kept);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << kept.toStdString();
        EXPECT_EQ(page.readAll(), "kept");
        EXPECT_EQ(folder.exists("\\bak.pages"), c.keeping);
        for (const QString& left : aside)
            QDir(program.filePath(left)).removeRecursively();
        QDir(services->trashFolder()).removeRecursively();
        QDir().mkpath(services->trashFolder());
        TearDown();
        SetUp();
    }
}

// The undo copy picked in the load dialog comes in as undo would bring it: with its pages,
// while the pages of the design it replaces are kept with that design, which undo brings back.
TEST_F(KeptPages, LoadingTheUndoCopyBringsItsPagesBack)
{
    startDesigner(kDesign);
    keepAndReplace(folder);
    folder.writeText(kPage, "made for the other design");
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueOpenFile(native("\\bak.dat"));
    Form6->N5->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(folder.readText(kPage), "kept");

    Form6->N17->click();
    EXPECT_EQ(working(), kOtherDesign);
    EXPECT_EQ(folder.readText(kPage), "made for the other design");
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

// Pages that cannot be kept (a file stands where the keep is made) stop
// the command before it changes anything: no undo copy, the pages and the undo copy before as
// they were.
TEST_F(KeptPages, PagesThatCannotBeKeptChangeNothing)
{
    startDesigner(kDesign);
    folder.writeText("\\bak.dat", "the change before");
    folder.writeText(kPage, "page");
    folder.writeText("\\bak.pages.new", "a file in the way");
    PagesToKeep pages;
    pages.names = QStringList{QStringLiteral("sbutton1.ini")};
    runGuarded([&pages] { TakeUndoCopy(pages); });
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(folder.readText("\\bak.dat"), "the change before");
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_EQ(folder.readText(kPage), "page");
}

// A manifest that names files outside the data folder (a program folder from someone else) moves
// none of them: undo exchanges only plain names of the data folder.
TEST_F(KeptPages, NamesOutsideTheDataFolderAreNeverMoved)
{
    startDesigner(kDesign);
    keepAndReplace(folder);
    folder.writeText("\\outside.txt", "the user's own file");
    QFile manifest(folder.filePath("\\bak.pages\\pages.json"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    QByteArray json = manifest.readAll();
    manifest.close();
    json.replace("\"sbutton1.ini\"", "\"sbutton1.ini\", \"../outside.txt\", \"..\\\\outside.txt\"");
    folder.writeText("\\bak.pages\\pages.json", QString::fromUtf8(json));

    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(folder.readText(kPage), "kept");
    EXPECT_EQ(folder.readText("\\outside.txt"), "the user's own file");
}

}  // namespace
