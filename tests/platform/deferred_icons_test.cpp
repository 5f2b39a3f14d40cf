#include "platform/deferred_icons.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DeferredIcons, TheStylesStandardIconsDrawAsTheStyleItselfDrawsThem)
{
    deferStandardIcons();
    QStyle* style = QApplication::style();
    deferStandardIcons();
    EXPECT_EQ(QApplication::style(), style) << "installed once";

    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_DirIcon, QStyle::SP_MessageBoxWarning, QStyle::SP_ToolBarHorizontalExtensionButton}) {
        SCOPED_TRACE(int(which));
        const QIcon icon = style->standardIcon(which);
        EXPECT_FALSE(icon.isNull());
        const QIcon copy = icon;
        EXPECT_EQ(copy.pixmap(16).toImage(), plain->standardIcon(which).pixmap(16).toImage());
        EXPECT_EQ(icon.availableSizes(), plain->standardIcon(which).availableSizes());
    }
}

}  // namespace
