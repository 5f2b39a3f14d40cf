/*
 * Tests deferStandardIcons, which installs a proxy style on the application whose standard icons
 * ask the style beneath only when a pixmap or the icon's sizes are first needed. CountingStyle
 * sits beneath that proxy on Fusion and counts each request, so the first test can see when
 * reading happens. The second test checks that a second call installs nothing new, and that the
 * deferred icons draw and measure like plain Fusion's.
 */
#include "platform/deferred_icons.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The style beneath, which counts the standard icons it is asked for.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Counts every request, whatever the pixmap, so the first test's totals include each icon
        // read from beneath.
        ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    // Mutable because standardIcon is const yet must record each request.
    mutable int asked = 0;
};

TEST(DeferredIcons, AStandardIconIsReadWhenFirstDrawnOrMeasuredNotWhenAskedFor)
{
    deferStandardIcons();
    auto* deferring = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(deferring, nullptr);
    // setBaseStyle hands this style to the proxy, which owns and deletes it, so it is not freed
    // here.
    auto* beneath = new CountingStyle;
    deferring->setBaseStyle(beneath);

    const QIcon folder = deferring->standardIcon(QStyle::SP_DirIcon);
    const QIcon warning = deferring->standardIcon(QStyle::SP_MessageBoxWarning);
    EXPECT_FALSE(folder.isNull());
    const QIcon copy = folder;
    // A null check and a copy both leave the count at zero, so neither reads the icon.
    EXPECT_EQ(beneath->asked, 0) << "asked for, copied and tested, nothing is read";

    // Drawing through the copy reads the icon shared with folder.
    EXPECT_FALSE(copy.pixmap(16).isNull());
    EXPECT_EQ(beneath->asked, 1) << "drawn: read, once";
    // The count stays 1 after this second size: it goes 0, then 1 on the 16 pixel pixmap, and
    // reaches 2 only when warning is measured below.
    copy.pixmap(32);
    EXPECT_FALSE(warning.availableSizes().isEmpty());
    EXPECT_EQ(beneath->asked, 2) << "measured: read";
}

TEST(DeferredIcons, TheStylesStandardIconsDrawAsTheStyleItselfDrawsThem)
{
    deferStandardIcons();
    QStyle* style = QApplication::style();
    // A repeated call must keep the same style object rather than wrapping it again.
    deferStandardIcons();
    EXPECT_EQ(QApplication::style(), style) << "installed once";

    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_DirIcon, QStyle::SP_MessageBoxWarning, QStyle::SP_ToolBarHorizontalExtensionButton}) {
        SCOPED_TRACE(int(which));
        const QIcon icon = style->standardIcon(which);
        EXPECT_FALSE(icon.isNull());
        const QIcon copy = icon;
        // Drawing through a copy checks that a copied deferred icon still reads from its source.
        EXPECT_EQ(copy.pixmap(16).toImage(), plain->standardIcon(which).pixmap(16).toImage());
        EXPECT_EQ(icon.availableSizes(), plain->standardIcon(which).availableSizes());
    }
}

}  // namespace
