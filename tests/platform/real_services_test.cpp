#include "platform/real_services.h"

#include "platform/vcl_color.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Presses the button with the given text on the message box that is about to be shown, and
// notes every button text it had.
void pressWhenShown(const QString& text, QStringList* texts)
{
    QTimer::singleShot(0, [text, texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) {
            *texts << button->text();
            if (button->text() == text)
                button->click();
        }
    });
}

TEST(RealServices, messageBoxShowsTheSystemsButtonsAndAnswersTheirIds)
{
    const struct {
        int flags;
        QStringList buttons;
        QString pressed;
        int answer;
    } cases[] = {
        {mb::Ok, {"确定"}, "确定", mb::IdOk},
        {mb::OkCancel | mb::IconQuestion, {"确定", "取消"}, "取消", mb::IdCancel},
        {mb::AbortRetryIgnore | mb::IconError, {"中止(&A)", "重试(&R)", "忽略(&I)"}, "忽略(&I)", mb::IdIgnore},
        {mb::YesNoCancel | mb::IconWarning, {"是(&Y)", "否(&N)", "取消"}, "否(&N)", mb::IdNo},
        {mb::YesNo, {"是(&Y)", "否(&N)"}, "是(&Y)", mb::IdYes},
        {mb::RetryCancel, {"重试(&R)", "取消"}, "重试(&R)", mb::IdRetry},
    };
    RealServices real;
    for (const auto& c : cases) {
        QStringList shown;
        pressWhenShown(c.pressed, &shown);
        EXPECT_EQ(real.messageBox(QStringLiteral("保存吗？"), QStringLiteral("提示"), c.flags), c.answer) << c.flags;
        shown.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.flags;
    }
}

// Lets `change` work on the font dialog about to be shown, then presses its button `press`.
void onFontDialog(const QString& press, std::function<void(QDialog*)> change = {})
{
    QTimer::singleShot(0, [press, change] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (change)
            change(dialog);
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
            if (button->text() == press) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << press.toStdString();
        dialog->reject();
    });
}

TEST(RealServices, fontDialogGivesBackTheStoredFontWhereTheUserLeftItAlone)
{
    FontDef stored;
    stored.name = QStringLiteral("宋体");
    stored.height = -13;
    stored.charset = 134;
    stored.color = vclcolors::WindowText;
    stored.bold = true;
    stored.underline = true;
    RealServices real;

    // The chooser shows an installed face for "宋体"; an OK without changes must not write that
    // face, another character set or a plain colour for the system colour into the design.
    onFontDialog(QStringLiteral("确定"));
    EXPECT_EQ(real.pickFont(stored), stored);

    onFontDialog(QStringLiteral("取消"));
    EXPECT_EQ(real.pickFont(stored), std::nullopt);

    onFontDialog(QStringLiteral("确定"), [](QDialog* dialog) {
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            picker->setCurrentColor(Qt::red);
            picker->accept();
        });
        auto* colour = dialog->findChild<QPushButton*>(QStringLiteral("colour"));
        ASSERT_NE(colour, nullptr);
        colour->click();
    });
    FontDef red = stored;
    red.color = vclcolors::Red;
    EXPECT_EQ(real.pickFont(stored), red);

    QString otherFace;
    onFontDialog(QStringLiteral("确定"), [&otherFace](QDialog* dialog) {
        auto* chooser = dialog->findChild<QFontDialog*>();
        ASSERT_NE(chooser, nullptr);
        const QString shown = chooser->currentFont().family();
        for (const QString& family : QFontDatabase::families()) {
            if (family != shown && !QFontDatabase::isPrivateFamily(family)) {
                otherFace = family;
                break;
            }
        }
        chooser->setCurrentFont(QFont(otherFace, 12));
    });
    const auto chosen = real.pickFont(stored);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, otherFace);
    EXPECT_EQ(chosen->height, -16);
    EXPECT_EQ(chosen->charset, 134);
    EXPECT_EQ(chosen->color, vclcolors::WindowText);
}

// The PST save's box names the default password in its caption only, so the whole caption
// must fit in the title bar; what the user typed comes back, and Cancel gives nothing.
TEST(RealServices, inputBoxShowsItsWholeCaptionAndGivesBackTheEntry)
{
    const QString caption = QStringLiteral("密码保护，默认为\"975310\"");
    RealServices real;
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QFont titleFont = box->font();
        titleFont.setBold(true);
        needed = QFontMetrics(titleFont).horizontalAdvance(caption) + 100;
        width = box->width();
        box->setTextValue(QStringLiteral("123"));
        box->accept();
    });
    EXPECT_EQ(real.inputBox(caption, QStringLiteral("设置密码："), QString()), QStringLiteral("123"));
    EXPECT_GE(width, needed);

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(real.inputBox(caption, QStringLiteral("设置密码："), QStringLiteral("x")), std::nullopt);
}

// The desktop's trash, here the user's own under the data folder the tests made their own: the
// file goes there with the note of where it came from, as a file manager brings it back.
TEST(RealServices, moveToTrashPutsTheFileIntoTheUsersTrash)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    QFile file(home.filePath("风景.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("picture");
    file.close();

    RealServices services;
    const bool moved = services.moveToTrash(file.fileName());
    qputenv("HOME", savedHome);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(file.exists());
    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash");
    EXPECT_EQ(QDir(trash.filePath("files")).entryList(QDir::Files), QStringList({"风景.jpg"}));
    const QFile info(trash.filePath("info/风景.jpg.trashinfo"));
    EXPECT_TRUE(info.exists());
    EXPECT_FALSE(services.moveToTrash(home.filePath("missing.jpg")));
}

}  // namespace
