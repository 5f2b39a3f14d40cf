#include "platform/file_filter.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, systemFiltersBecomeQtNameFilters)
{
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("介面文件(*.dat)|*.dat|All (*.*)|*.*"),
         {QStringLiteral("介面文件 (*.dat)"), QStringLiteral("All (*)")}},
        {QStringLiteral("Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*"),
         {QStringLiteral("Sound files (*.wav *.mp3)"), QStringLiteral("all files (*)")}},
        // A description that promises other patterns than it filters keeps its text; the
        // patterns that really filter come last, where Qt reads them.
        {QStringLiteral("Picture file (*.bmp *.jpg *.gif *.png)|*.*"),
         {QStringLiteral("Picture file (*.bmp *.jpg *.gif *.png) (*)")}},
        {QStringLiteral("图片|*.bmp; *.jpg|文本|*.txt"),
         {QStringLiteral("图片 (*.bmp *.jpg)"), QStringLiteral("文本 (*.txt)")}},
        {QStringLiteral("|*.jpg"), {QStringLiteral("*.jpg (*.jpg)")}},
        {QStringLiteral("JPEG|*.jpg|dangling"), {QStringLiteral("JPEG (*.jpg)")}},
        {QString(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

}  // namespace
