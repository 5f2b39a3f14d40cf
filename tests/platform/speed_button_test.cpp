/*
 * Tests how SpeedButton paints and places its glyph and caption. It covers which image of a
 * multi-image glyph each state shows, and the centring and four-pixel gap of glyph and caption in
 * each layout. It also covers the effect of margin, spacing and the press offset, and when a flat
 * or transparent button lets the window's picture show through. glyphOf builds glyphs whose images
 * differ by colour, and press and hover send mouse events straight to a widget.
 */
#include "platform/controls/speed_button.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/vcl_color.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// The colour of the glyph's bottom-left pixel, which the button must leave transparent.
constexpr QRgb kKey = 0xFFFF00FF;
constexpr QRgb kImageColors[] = {0xFFC00000, 0xFF00A000, 0xFF0000C0, 0xFFC0C000};

// A glyph of n images of 8 x 8, each of its own colour; the bottom-left pixel is the key.
Picture glyphOf(int n)
{
    // The strip is 8 n wide and 8 high, from which the button is expected to count n square
    // images; numGlyphs is checked against n.
    QImage image(8 * n, 8, QImage::Format_RGB32);
    for (int i = 0; i < n; ++i) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                image.setPixel(8 * i + x, y, kImageColors[i]);
        }
    }
    // Set after the fill, so only the first image holds a key pixel.
    image.setPixel(0, 7, kKey);
    return Picture(image);
}

void press(QWidget* widget)
{
    // A left-button press at (5, 5) with no release after it, delivered at once by sendEvent, so
    // the button stays pressed.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void hover(QWidget* widget)
{
    // An enter event at (5, 5), sent directly, marks the button as under the mouse without moving
    // the real cursor.
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(widget, &event);
}

// The state picks the image of its number when the glyph has one, else the up image; a single
// image is embossed when disabled.
TEST(SpeedButton, glyphImageFollowsStateAndNumberOfImages)
{
    // The colour expected at the centre of the embossed single image.
    const QRgb shadow = vclColor(vclcolors::BtnShadow).rgb();
    // Each state shows the image of its number (Up 0, Disabled 1, Pressed 2, Exclusive 3) when the
    // glyph has it; otherwise it shows image 0. So with two images Pressed shows image 0, and with
    // three Exclusive does.
    const struct {
        int images;
        SpeedButton::State state;
        QRgb expected;
    } cases[] = {
        {1, SpeedButton::Up, kImageColors[0]},       {1, SpeedButton::Disabled, shadow},
        {1, SpeedButton::Pressed, kImageColors[0]},  {1, SpeedButton::Exclusive, kImageColors[0]},
        {2, SpeedButton::Disabled, kImageColors[1]}, {2, SpeedButton::Pressed, kImageColors[0]},
        {3, SpeedButton::Pressed, kImageColors[2]},  {3, SpeedButton::Exclusive, kImageColors[0]},
        {4, SpeedButton::Up, kImageColors[0]},       {4, SpeedButton::Disabled, kImageColors[1]},
        {4, SpeedButton::Pressed, kImageColors[2]},  {4, SpeedButton::Exclusive, kImageColors[3]},
    };
    for (const auto& c : cases) {
        SpeedButton button;
        button.resize(40, 30);
        button.setGlyph(glyphOf(c.images));
        switch (c.state) {
        case SpeedButton::Up:
            break;
        case SpeedButton::Disabled:
            button.setEnabled(false);
            break;
        case SpeedButton::Pressed:
            press(&button);
            break;
        case SpeedButton::Exclusive:
            // The button is put in group 1 before setDown, and with that the state reaches
            // Exclusive.
            button.setGroupIndex(1);
            button.setDown(true);
            break;
        }
        ASSERT_EQ(button.state(), c.state);
        EXPECT_EQ(button.numGlyphs(), c.images);
        const QImage shot = button.grab().toImage();
        const QRect glyph = button.glyphRect();
        EXPECT_EQ(glyph.size(), QSize(8, 8));
        // glyph.center() lies inside the 8 × 8 image, away from its key pixel at the bottom-left.
        EXPECT_EQ(shot.pixel(glyph.center()), c.expected) << c.images << " images, state " << c.state;
        // Only the first image holds a pixel of the key colour.
        if (c.state != SpeedButton::Exclusive && (c.expected == kImageColors[0] || c.expected == shadow)) {
            // The key pixel is not drawn, so the button's face colour shows there.
            EXPECT_EQ(shot.pixel(glyph.bottomLeft()), vclColor(vclcolors::BtnFace).rgb()) << "transparent corner";
        }
    }
}

TEST(SpeedButton, glyphAndCaptionAreCentredTogetherInEveryLayout)
{
    const SpeedButton::Layout layouts[] = {SpeedButton::GlyphLeft, SpeedButton::GlyphRight, SpeedButton::GlyphTop,
                                           SpeedButton::GlyphBottom};
    for (const SpeedButton::Layout layout : layouts) {
        SpeedButton button;
        button.resize(90, 60);
        button.setCaption(QStringLiteral("关闭"));
        button.setGlyph(glyphOf(1));
        button.setLayout(layout);
        const QRect glyph = button.glyphRect();
        const QRect text = button.captionRect();
        // The button's 90 × 60 area less a 2-pixel border on each side: (2, 2) to (87, 57).
        const QRect client(2, 2, 86, 56);
        const QRect both = glyph.united(text);
        // The pair is centred along the layout (the odd pixel after), each centred across it.
        if (layout == SpeedButton::GlyphLeft || layout == SpeedButton::GlyphRight) {
            // Free pixels before and after the pair along the layout; with 11 to spare, 6 before
            // and 5 after is accepted.
            const int before = both.left() - client.left();
            const int after = client.right() - both.right();
            EXPECT_TRUE(before == after || before == after + 1) << "layout " << layout;
            // Across the layout, the test allows one pixel of difference from the client's centre,
            // for odd sizes.
            EXPECT_LE(qAbs(glyph.center().y() - client.center().y()), 1) << "layout " << layout;
            EXPECT_LE(qAbs(text.center().y() - client.center().y()), 1) << "layout " << layout;
        } else {
            const int before = both.top() - client.top();
            const int after = client.bottom() - both.bottom();
            EXPECT_TRUE(before == after || before == after + 1) << "layout " << layout;
            EXPECT_LE(qAbs(glyph.center().x() - client.center().x()), 1) << "layout " << layout;
            EXPECT_LE(qAbs(text.center().x() - client.center().x()), 1) << "layout " << layout;
        }
        // Four pixels between glyph and caption, on the side the layout names.
        switch (layout) {
        case SpeedButton::GlyphLeft:
            // right() is inclusive, hence the − 1 when counting the pixels between.
            EXPECT_EQ(text.left() - glyph.right() - 1, 4);
            break;
        case SpeedButton::GlyphRight:
            EXPECT_EQ(glyph.left() - text.right() - 1, 4);
            break;
        case SpeedButton::GlyphTop:
            EXPECT_EQ(text.top() - glyph.bottom() - 1, 4);
            break;
        case SpeedButton::GlyphBottom:
            EXPECT_EQ(glyph.top() - text.bottom() - 1, 4);
            break;
        }
    }
}

TEST(SpeedButton, marginSpacingAndPressOffsetPlaceTheGlyph)
{
    SpeedButton button;
    button.resize(90, 60);
    button.setCaption(QStringLiteral("关闭"));
    button.setGlyph(glyphOf(1));
    button.setMargin(5);
    // Margin 5 puts the glyph 5 pixels inside the client area, which starts at x = 2.
    EXPECT_EQ(button.glyphRect().left(), 2 + 5);
    button.setLayout(SpeedButton::GlyphRight);
    // With the glyph on the right, the margin counts from the client's right edge: 90 − 2 − 5 − 1
    // = 82, the last inclusive column.
    EXPECT_EQ(button.glyphRect().right(), 90 - 2 - 5 - 1);
    // Spacing -1 with a margin puts the caption in the middle of the room after the glyph.
    button.setLayout(SpeedButton::GlyphTop);
    button.setSpacing(-1);
    // The room after the glyph is the client height 56 less the margin 5 and the glyph's 8, i.e.
    // 43; a caption 15 high would sit (43 − 15) / 2 = 14 pixels below the glyph.
    const int room = 56 - 5 - 8;
    EXPECT_EQ(button.captionRect().top() - button.glyphRect().bottom() - 1, (room - button.captionRect().height()) / 2);

    const QRect glyphUp = button.glyphRect();
    const QRect captionUp = button.captionRect();
    press(&button);
    // Pressing shifts glyph and caption together by one pixel right and one down.
    EXPECT_EQ(button.glyphRect(), glyphUp.translated(1, 1));
    EXPECT_EQ(button.captionRect(), captionUp.translated(1, 1));
}

// A flat button over a picture: the picture shows through until the mouse is over it, then a
// one-pixel raised edge; a flat button that is not transparent fills its face; a raised button
// always shows face and edge.
TEST(SpeedButton, flatButtonShowsItsEdgeOnlyUnderTheMouse)
{
    // The background picture's colour, distinct from the button colours.
    const QRgb picture = 0xFF2060A0;
    const QRgb face = vclColor(vclcolors::BtnFace).rgb();
    const QRgb highlight = vclColor(vclcolors::BtnHighlight).rgb();
    const struct {
        bool flat, transparent, hovered;
        QRgb edge, middle;
    } cases[] = {
        {true, true, false, picture, picture},
        {true, true, true, highlight, picture},
        {true, false, false, face, face},
        {false, true, false, highlight, face},
    };
    for (const auto& c : cases) {
        Form form(QStringLiteral("Window"), QString());
        form.resize(100, 60);
        QImage fill(100, 60, QImage::Format_RGB32);
        fill.fill(picture);
        auto* background = new Image(&form);
        background->setBounds(0, 0, 100, 60);
        background->setPicture(Picture(fill));
        auto* button = new SpeedButton(&form);
        // The button spans (10, 10) to (89, 49), so (30, 10) is on its top edge and (12, 30)
        // inside it.
        button->setBounds(10, 10, 80, 40);
        button->setFlat(c.flat);
        button->setTransparent(c.transparent);
        if (c.hovered)
            hover(button);
        const QImage shot = form.grab().toImage();
        EXPECT_EQ(shot.pixel(30, 10), c.edge)
            << "flat " << c.flat << " transparent " << c.transparent << " hovered " << c.hovered;
        EXPECT_EQ(shot.pixel(12, 30), c.middle)
            << "flat " << c.flat << " transparent " << c.transparent << " hovered " << c.hovered;
    }
}

}  // namespace
