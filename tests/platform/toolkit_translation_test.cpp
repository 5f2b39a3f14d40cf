// The toolkit's own pickers speak Chinese like the rest of the program: no caption, label, tool
// tip or column of theirs is left in the toolkit's English.
#include "platform/toolkit_translation.h"
#include "platform/real_services.h"

#include "support/screenshot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The texts a person reads on a dialog: captions of buttons and labels, titles of group boxes,
// tool tips and column headers.
QStringList readableTexts(const QWidget* dialog)
{
    QStringList texts;
    for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(dialog))
            continue;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
        if (auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            if (auto* header = view->findChild<QHeaderView*>(); header && header->isVisibleTo(dialog)) {
                for (int column = 0; column < view->model()->columnCount(); ++column)
                    texts << view->model()->headerData(column, Qt::Horizontal).toString();
            }
        }
        texts << widget->toolTip();
    }
    return texts;
}

// The texts that are English words: three Latin letters in a row, the accelerator's "&" left out.
QStringList englishOf(const QStringList& texts)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QStringList english;
    for (const QString& text : texts) {
        // The colour dialog's field for a colour written as in a web page keeps the name "HTML".
        const QString read = QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("HTML"));
        if (word.match(read).hasMatch())
            english << text;
    }
    return english;
}

class ToolkitTranslation : public ::testing::Test {
protected:
    void SetUp() override { translator = installToolkitTranslation(); }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QLocale::setDefault(previousLocale);
    }

    // Runs a picker, looks at it as it is shown and cancels it; the English it showed, one text
    // a line.
    std::string englishOnPicker(const QString& name, const std::function<void()>& run)
    {
        QStringList english;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            takeScreenshot(dialog, name);
            english = englishOf(readableTexts(dialog));
            dialog->reject();
        });
        run();
        return english.join(QLatin1Char('\n')).toStdString();
    }

    const QLocale previousLocale;
    QTranslator* translator = nullptr;
    RealServices real;
};

TEST_F(ToolkitTranslation, ThePickersSpeakChinese)
{
    ASSERT_NE(translator, nullptr) << "the toolkit's translations are not installed";
    QTemporaryDir folder;
    FileDialogRequest request;
    request.initialDir = folder.path();
    request.filter = QStringLiteral("所有文件(*.*)|*.*");
    EXPECT_EQ(englishOnPicker("toolkit_open_file", [&] { real.openFile(request); }), "");
    EXPECT_EQ(englishOnPicker("toolkit_save_file", [&] { real.saveFile(request); }), "");
    EXPECT_EQ(englishOnPicker("toolkit_folder", [&] { real.pickFolder(QStringLiteral("选择文件夹"), folder.path()); }),
              "");
    EXPECT_EQ(englishOnPicker("toolkit_colour", [&] { real.pickColor(0x0000FF); }), "");
    EXPECT_EQ(englishOnPicker("toolkit_font", [&] { real.pickFont(FontDef()); }), "");
}

}  // namespace
