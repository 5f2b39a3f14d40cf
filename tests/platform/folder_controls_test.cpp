#include "platform/controls/directory_list_box.h"
#include "platform/controls/form.h"
#include "platform/controls/shell_tree_view.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/folder_files.h"
#include "platform/core/text_codec.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A folder "top" holding the folders "b", "A" (with "A/inner"), ".hidden" and a file.
class FolderControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"top/b", "top/A/inner", "top/.hidden"})
            ASSERT_TRUE(QDir().mkpath(dir.filePath(folder)));
        QFile file(dir.filePath("top/file.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString top() const { return dir.filePath("top"); }

    static QStringList childTexts(const QTreeWidgetItem* node)
    {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        return texts;
    }

    QTemporaryDir dir;
    Form window{QStringLiteral("Form1"), QStringLiteral("窗体")};
};

TEST_F(FolderControlsTest, AFolderTreeReadsItsFoldersWhenFirstShownOrAskedForOne)
{
    // Used before it ever shows: rooting reads nothing, so a folder made afterwards is there
    // when one is asked for; the folder asked for is found, the tree opened down to it.
    auto* used = new ShellTreeView(&window);
    used->setRoot(top());
    EXPECT_EQ(used->selectedPath(), top()) << "rooting selects the top";
    EXPECT_EQ(used->topLevelItem(0)->childCount(), 0) << "rooting reads no folder";
    EXPECT_TRUE(used->topLevelItem(0)->icon(0).isNull()) << "nor an icon";
    ASSERT_TRUE(QDir().mkpath(dir.filePath("top/c")));
    ASSERT_TRUE(used->selectPath(top() + "/A/inner"));
    EXPECT_EQ(used->selectedPath(), top() + "/A/inner");
    EXPECT_EQ(childTexts(used->topLevelItem(0)), QStringList({"A", "b", "c"}));
    EXPECT_FALSE(used->selectPath(dir.path())) << "outside the root";

    // Shown: the top's folders as they are then are listed, sorted without regard to case,
    // hidden ones left out, each with the folder icon; the top stays selected.
    auto* shown = new ShellTreeView(&window);
    shown->setRoot(top());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("top/d")));
    window.show();
    const QTreeWidgetItem* node = shown->topLevelItem(0);
    EXPECT_TRUE(node->isExpanded());
    EXPECT_EQ(childTexts(node), QStringList({"A", "b", "c", "d"}));
    EXPECT_FALSE(node->child(0)->icon(0).isNull());
    EXPECT_EQ(shown->selectedPath(), top());

    // Rooted again while on screen, it lists the new root at once.
    shown->setRoot(top() + "/A");
    EXPECT_EQ(childTexts(shown->topLevelItem(0)), QStringList({"inner"}));
}

// A folder whose name is GBK bytes, as unzipped from a Chinese archive, is listed by its name
// decoded, and its path is the folder itself: its files can be read through it.
TEST_F(FolderControlsTest, AFolderTreeOpensAFolderWhoseNameIsNotUtf8)
{
    const QByteArray name = encodeLocalText(QStringLiteral("照片"));
    ASSERT_EQ(::mkdir((QFile::encodeName(top()) + '/' + name).constData(), 0755), 0);
    ASSERT_EQ(::close(::open((QFile::encodeName(top()) + '/' + name + "/a.jpg").constData(), O_CREAT | O_WRONLY, 0644)),
              0);

    auto* tree = new ShellTreeView(&window);
    tree->setRoot(top());
    window.show();
    EXPECT_EQ(childTexts(tree->topLevelItem(0)), QStringList({"A", "b", "照片"}));
    ASSERT_TRUE(tree->selectPath(top() + '/' + fileNameText(name)));
    EXPECT_EQ(regularFileNamesIn(tree->selectedPath()), QStringList{"a.jpg"});
}

TEST_F(FolderControlsTest, AFolderListAndItsDriveBoxFillWhenFirstShownOrAskedForALine)
{
    auto* drives = new DriveComboBox(&window);
    auto* list = new DirectoryListBox(&window);
    drives->setDirList(list);
    QStringList changes;
    list->onChange = [&] { changes << list->directory(); };

    // Setting the folder reads no line and looks up no place: a folder made afterwards is there
    // when a line is asked for.
    ASSERT_TRUE(list->setDirectory(top()));
    EXPECT_EQ(changes, QStringList({top()})) << "the change is told at once";
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(drives->count(), 0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("top/c")));
    const int depth = int(top().split('/', Qt::SkipEmptyParts).size());
    EXPECT_EQ(list->pathOfLine(0), "/");
    EXPECT_EQ(list->pathOfLine(depth), top());
    EXPECT_EQ(list->pathOfLine(depth + 1), top() + "/A");
    EXPECT_EQ(list->pathOfLine(depth + 2), top() + "/b");
    EXPECT_EQ(list->pathOfLine(depth + 3), top() + "/c");
    EXPECT_EQ(list->count(), depth + 4);
    EXPECT_EQ(drives->count(), 0) << "the lines look up no place";
    EXPECT_EQ(drives->drive(), "/");

    ASSERT_TRUE(list->setDirectory(top() + "/A"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("top/A/later")));
    window.show();
    EXPECT_EQ(list->count(), depth + 4) << "the folders down to A, then inner and later";
    EXPECT_EQ(list->item(list->count() - 1)->text(), "later");
    EXPECT_GE(drives->count(), 1);
    EXPECT_FALSE(drives->currentText().isEmpty());
}

}  // namespace
