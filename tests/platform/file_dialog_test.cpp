#include "platform/file_dialog.h"

#include "file_helpers.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The names the open dialog lists in its folder, once it has read the folder.
QStringList listed(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!view)
        return {};
    QStringList names;
    const QDeadlineTimer deadline(5000);
    while (names.isEmpty() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
    }
    names.sort();
    return names;
}

// The records the program keeps beside the user's files stay out of every dialog, in their own
// folder only: the same names elsewhere are the user's.
TEST(FileDialogs, TheProgramsOwnRecordsStayOutOfSight)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    QDir(program.path()).mkpath("bak.pages");
    QDir(program.path()).mkpath("album.pages");
    for (const char* name : {"bak.run", "bak.dat", "album.dat", "mine/bak.run"})
        testfiles::put(program.filePath(name), "x");
    hideFromFileDialogs(
        {program.filePath("bak.pages"), program.filePath("bak.pages.new"), program.filePath("bak.run")});

    QStringList inProgram;
    QStringList inMine;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        inProgram = listed(*dialog);
        dialog->setDirectory(program.filePath("mine"));
        inMine = listed(*dialog);
        dialog->reject();
    });
    FileDialogRequest request;
    request.initialDir = program.path();
    EXPECT_FALSE(runFileDialog(request, FileDialogMode::Open));
    hideFromFileDialogs({});

    EXPECT_EQ(inProgram, (QStringList{"album.dat", "album.pages", "bak.dat", "mine"}));
    EXPECT_EQ(inMine, QStringList{"bak.run"});
}

}  // namespace
