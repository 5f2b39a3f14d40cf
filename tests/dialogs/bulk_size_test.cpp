/*
 * Checks the bulk size command. ComboBox3 names the kind, Edit1 the height and Edit2 the width.
 * Button3 writes Height and Width to every section of the kind, plus an automatic-size key set to
 * 0 where the kind has one, and resizes each component. The second test shows that no chosen kind
 * writes nothing and that a bad number ends the writing at the key where it is read.
 */
#include "dialogs_fixture.h"

#include "dialogs/tform24.h"

namespace {

using BulkSize = DialogsTest;

TEST_F(BulkSize, EveryElementOfTheKindTakesTheSizeShownOrHidden)
{
    const struct {
        int kind;
        const char* prefix;
        int count;
        const char* autoSizeKey;  // null: no automatic size
        QWidget* (*component)(int);
    } cases[] = {
        {1, "button", 20, nullptr, [](int n) -> QWidget* { return Form3->SpeedButtons[n + 10]; }},
        {2, "spicture", 10, "autosize", [](int n) -> QWidget* { return Form3->Images[n + 7]; }},
        {5, "label", 20, "Autosize", [](int n) -> QWidget* { return Form3->Labels[n + 10]; }},
    };
    startDesign();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        // Member 1 is shown while the others may be hidden, so both states must take the size.
        c.component(1)->show();
        Form24->ComboBox3->setItemIndex(c.kind);
        Form24->Edit1->setText(QStringLiteral("33"));
        Form24->Edit2->setText(QStringLiteral("111"));
        Form24->Button3->click();
        for (int n = 1; n <= c.count; ++n) {
            const QString section = QLatin1String(c.prefix) + QString::number(n);
            QStringList keys = {"Height", "Width"};
            if (c.autoSizeKey)
                keys << QLatin1String(c.autoSizeKey);
            EXPECT_EQ(ini().readSection(section), keys) << n;
            EXPECT_EQ(key(section, "height"), "33") << n;
            EXPECT_EQ(key(section, "width"), "111") << n;
            // QSize takes width first: 111 wide and 33 high.
            EXPECT_EQ(c.component(n)->size(), QSize(111, 33)) << n;
        }
        EXPECT_FALSE(ini().sectionExists(QLatin1String(c.prefix) + QString::number(c.count + 1)));
    }
    EXPECT_EQ(key("spicture4", "autosize"), "0");
    EXPECT_FALSE(Form3->Images[11]->autoSize());
    EXPECT_FALSE(Form3->Labels[20]->autoSize());
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(BulkSize, NoKindWritesNothingAndABadNumberStopsWhereItIsRead)
{
    startDesign();
    const QString before = working();
    Form24->ComboBox3->setText(QStringLiteral("控件选择"));
    Form24->Edit1->setText(QStringLiteral("40"));
    Form24->Edit2->setText(QStringLiteral("80"));
    Form24->Button3->click();
    EXPECT_EQ(working(), before);

    Form24->ComboBox3->setItemIndex(0);
    // An empty height stops the command before the first key.
    Form24->Edit1->setText(QString());
    Form24->Button3->click();
    EXPECT_EQ(working(), before);

    Form24->Edit1->setText(QStringLiteral("40"));
    Form24->Edit2->setText(QStringLiteral("宽"));
    Form24->Button3->click();
    // Height 40 reached sbutton1 before the width failed, and no later section was reached. Each
    // failure counts one error.
    EXPECT_EQ(ini().readSection(QStringLiteral("sbutton1")), QStringList({"Height"}));
    EXPECT_FALSE(ini().sectionExists(QStringLiteral("sbutton2")));
    EXPECT_EQ(services->errors().size(), 2);
}

}  // namespace
