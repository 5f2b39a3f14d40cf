/*
 * Tests how the palette picks its current element across eight item families. A table pairs each
 * palette item with the designer-form controls of its family, an element name prefix and a member
 * count. Each test walks the table, shows or hides members, sends a mouse event to the item
 * through the fixture's sendMouse, and checks the shared CurrentElement. The table's lambdas read
 * Form7 and Form3 only when called, so they find the controls that startPalette has set up.
 */
#include "palette_fixture.h"

#include "forms/tform3.h"

namespace {

using PaletteCurrentElement = PaletteTest;

struct ItemFamily {
    const char* name;
    VclControl<QWidget>* (*item)();
    // Takes a 1-based member number and maps it onto the form's array by an offset: "sub image"
    // member(1) reads Form3->Images[18].
    QWidget* (*member)(int n);
    // The prefix plus a member number gives the expected element name, e.g. "sbutton" and 10 give
    // "sbutton10".
    const char* prefix;
    int count;
};

const QList<ItemFamily>& itemFamilies()
{
    // Built once, on the first call, and shared by both tests.
    static const QList<ItemFamily> list = {
        {"main button", [] { return static_cast<VclControl<QWidget>*>(Form7->SpeedButton1); },
         [](int n) { return static_cast<QWidget*>(Form3->SpeedButtons[n]); }, "sbutton", 10},
        {"sub button", [] { return static_cast<VclControl<QWidget>*>(Form7->SpeedButton2); },
         [](int n) { return static_cast<QWidget*>(Form3->SpeedButtons[10 + n]); }, "button", 20},
        {"main image", [] { return static_cast<VclControl<QWidget>*>(Form7->Image2); },
         [](int n) { return static_cast<QWidget*>(Form3->Images[7 + n]); }, "spicture", 10},
        {"sub image", [] { return static_cast<VclControl<QWidget>*>(Form7->Image3); },
         [](int n) { return static_cast<QWidget*>(Form3->Images[17 + n]); }, "picture", 20},
        {"main title", [] { return static_cast<VclControl<QWidget>*>(Form7->Label2); },
         [](int n) { return static_cast<QWidget*>(Form3->Labels[n]); }, "slabel", 10},
        {"sub title", [] { return static_cast<VclControl<QWidget>*>(Form7->Label3); },
         [](int n) { return static_cast<QWidget*>(Form3->Labels[10 + n]); }, "label", 20},
        {"decoration", [] { return static_cast<VclControl<QWidget>*>(Form7->Image1); },
         [](int n) { return static_cast<QWidget*>(Form3->Images[2 + n]); }, "pic", 5},
        {"frame", [] { return static_cast<VclControl<QWidget>*>(Form7->Image5); },
         [](int n) { return static_cast<QWidget*>(Form3->Shapes[1 + n]); }, "shape", 5},
    };
    return list;
}

// Moving over an item makes the highest-numbered element of its family shown on the main window
// the current element, also across a hidden one, whatever the interface file says; with none
// shown the current element stays.
TEST_F(PaletteCurrentElement, MovingOverAnItemChoosesTheHighestShownElementOfItsFamily)
{
    startPalette();
    for (const ItemFamily& f : itemFamilies()) {
        SCOPED_TRACE(f.name);
        // All members are hidden, so the move has no shown element to choose and must leave "memo"
        // in place.
        for (int n = 1; n <= f.count; ++n)
            f.member(n)->hide();
        shared().CurrentElement = "memo";
        sendMouse(f.item(), QEvent::MouseMove, Qt::NoButton);
        EXPECT_EQ(shared().CurrentElement, "memo");

        f.member(1)->show();
        // Member 2 stays hidden, so the highest shown member is 3, e.g. "spicture3" for the main
        // image.
        f.member(3)->show();
        sendMouse(f.item(), QEvent::MouseMove, Qt::NoButton);
        EXPECT_EQ(shared().CurrentElement, QString::fromLatin1(f.prefix) + "3");

        // Showing the last member moves the expectation to the count, e.g. "label20" for the sub
        // title.
        f.member(f.count)->show();
        sendMouse(f.item(), QEvent::MouseMove, Qt::NoButton);
        EXPECT_EQ(shared().CurrentElement, QString::fromLatin1(f.prefix) + QString::number(f.count));
    }
}

// A right press on an item whose family's first element is hidden empties the current element,
// so that "删除" deletes nothing; any other press leaves it.
TEST_F(PaletteCurrentElement, ARightPressOnAnItemWithoutElementsEmptiesTheCurrentElement)
{
    startPalette();
    for (const ItemFamily& f : itemFamilies()) {
        SCOPED_TRACE(f.name);
        // Each tuple holds whether member 1 is shown, which button is pressed and whether the
        // press empties the element. Only a right press with member 1 hidden empties it.
        for (const auto& [firstShown, button, empties] :
             {std::tuple{false, Qt::RightButton, true}, std::tuple{false, Qt::LeftButton, false},
              std::tuple{true, Qt::RightButton, false}}) {
            f.member(1)->setVisible(firstShown);
            // The same name is used for every family, because the test only checks whether the
            // value survives.
            shared().CurrentElement = "spicture4";
            sendMouse(f.item(), QEvent::MouseButtonPress, button);
            EXPECT_EQ(shared().CurrentElement, empties ? QString() : QStringLiteral("spicture4"));
        }
    }
}

}  // namespace
