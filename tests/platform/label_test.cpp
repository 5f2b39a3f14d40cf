/*
 * Tests how a Label sizes itself and paints. Each test builds a Label, changes its caption, font,
 * alignment, wrapping, bounds or transparency, and then checks its size, its geometry or pixels
 * grabbed from a Form. Expected sizes come from a second label that shows the expected text with
 * accelerator handling off, so no font metrics are hard-coded.
 */
#include "platform/controls/label.h"
#include "platform/controls/form.h"
#include "platform/vcl_color.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Uses a default-constructed label, which the tests rely on to size itself. ShowAccelChar is set
// before the caption so that the caption is measured under that setting.
QSize autoSized(const QString& caption, bool showAccelChar)
{
    Label label;
    label.setShowAccelChar(showAccelChar);
    label.setCaption(caption);
    return label.size();
}

// With ShowAccelChar on, "&" marks the next character and "&&" shows one "&"; an empty caption
// takes the size of one blank.
TEST(Label, autoSizeMeasuresTheCaptionAsItIsShown)
{
    // The field shown holds the text the caption displays. It is measured with accelerators off,
    // so every "&" in it is literal: "A&&B" with accelerators on must size like a plain "A&B".
    const struct {
        QString caption;
        bool accel;
        QString shown;
    } cases[] = {
        {QStringLiteral("关&闭"), true, QStringLiteral("关闭")}, {QStringLiteral("A&&B"), true, QStringLiteral("A&B")},
        {QStringLiteral("A&B"), false, QStringLiteral("A&B")},   {QString(), true, QStringLiteral(" ")},
        {QStringLiteral("&"), true, QStringLiteral(" ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(autoSized(c.caption, c.accel), autoSized(c.shown, false)) << c.caption.toStdString();
    // Without these two checks, the cases above could pass with every size zero or every size
    // equal.
    EXPECT_GT(autoSized(QString(), true).width(), 0);
    EXPECT_GT(autoSized(QStringLiteral("关闭关闭"), true).width(), autoSized(QStringLiteral("关闭"), true).width());
}

TEST(Label, autoSizeTakesEffectOnCaptionAndFontChangesOnly)
{
    Label label;
    label.setCaption(QStringLiteral("相册"));
    const QSize small = label.size();
    // Manual bounds hold only until the next caption or font change.
    label.setBounds(10, 10, 80, 40);
    EXPECT_EQ(label.size(), QSize(80, 40));

    FontDef big = label.font();
    big.setSize(16);
    label.setFont(big);
    EXPECT_GT(label.width(), small.width());
    EXPECT_GT(label.height(), small.height());
    // The label shrinks back below the manual width of 80, so the font change recomputed the size
    // instead of only growing it.
    EXPECT_LT(label.width(), 80);

    label.setAutoSize(false);
    const QSize held = label.size();
    label.setCaption(QStringLiteral("相册相册相册"));
    EXPECT_EQ(label.size(), held);
}

TEST(Label, rightAlignedLabelKeepsItsRightEdgeWhenItSizesItself)
{
    Label label;
    label.setAlignment(Alignment::Right);
    label.setAutoSize(false);
    label.setBounds(10, 5, 200, 20);
    label.setCaption(QStringLiteral("页数"));
    label.setAutoSize(true);
    // QRect::right() is left + width - 1, so 10 + 200 - 1 = 209: the label gives up width on its
    // left side.
    EXPECT_EQ(label.geometry().right(), 209);
    EXPECT_LT(label.width(), 200);
}

TEST(Label, wrappedLabelGrowsDownWithinItsWidth)
{
    Label label;
    label.setAutoSize(false);
    label.setBounds(0, 0, 60, 10);
    label.setWordWrap(true);
    label.setCaption(QStringLiteral("一个很长的标题文字一个很长的标题文字"));
    label.setAutoSize(true);
    EXPECT_LE(label.width(), 60);
    // A 60-pixel width must push the long caption onto at least three lines.
    EXPECT_GE(label.height(), 3 * QFontMetrics(label.font().toQFont()).height());
}

TEST(Label, transparentLabelShowsTheWindowBehindItsText)
{
    const QRgb window = 0xFF00FF00;
    const QRgb own = 0xFF0000FF;
    for (const bool transparent : {true, false}) {
        Form form(QStringLiteral("Window"), QString());
        form.resize(100, 40);
        form.setColor(vclColorValue(QColor(window)));
        auto* label = new Label(&form);
        label->setAutoSize(false);
        label->setBounds(0, 0, 100, 40);
        label->setColor(vclColorValue(QColor(own)));
        label->setTransparent(transparent);
        label->setCaption(QStringLiteral("标题"));
        // The point (90, 35) is picked away from the short caption, so it shows only the
        // background: the form's colour when the label is transparent, otherwise the label's own.
        EXPECT_EQ(form.grab().toImage().pixel(90, 35), transparent ? window : own) << "transparent " << transparent;
    }
}

}  // namespace
