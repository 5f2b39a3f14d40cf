#include "platform/real_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
        EXPECT_EQ(real.messageBox(QStringLiteral("保存吗？"), QStringLiteral("提示"), c.flags), c.answer)
            << c.flags;
        shown.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.flags;
    }
}

}  // namespace
