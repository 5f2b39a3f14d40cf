/*
 * Assembles the link editor window from a page control with three tabs, some hidden state controls
 * and their event bindings. The order matters. The tab functions fill the Edits, Labels, Buttons
 * and SpeedButtons arrays, createStateComponents adds the hidden controls, and bindHandlers reads
 * all of these, so it must run last. captionRowLabel maps a caption-tab row to its label in the
 * order the labels were created.
 */
#include "forms/tform8.h"

#include "forms/form_parts.h"
#include "forms/tform8_parts.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : Form(QStringLiteral("Form8"), QStringLiteral("连接设置窗体"))
{
    formparts::describeXpDialog(this, QRect(224, 123, 625, 530));

    PageControl1 = tform8parts::named(new PageControl(this), QStringLiteral("PageControl1"));
    PageControl1->setBounds(6, 30, 613, 494);

    createCaptionTab();
    createLinkTab();
    createHoverTab();
    createStateComponents();
    // The link tab is made the open page, although the caption tab was created first.
    PageControl1->setActivePage(TabSheet2);
    bindHandlers();
}

Label* TForm8::captionRowLabel(int row) const
{
    // Label43 .. Label52 run down the left column (rows 1, 3 .. 19), Label53 .. Label62 back up
    // the right one (rows 20, 18 .. 2).
    return Labels[row % 2 == 1 ? 43 + (row - 1) / 2 : 63 - row / 2];
}

void TForm8::createStateComponents()
{
    using tform8parts::named;
    auto hiddenLabel = [this](int n, const QString& caption) {
        // Each hidden label goes into Labels at its number and is returned for the named member,
        // so both reach the same control. The captions are the initial state values.
        Labels[n] = named(new Label(this), QStringLiteral("Label%1").arg(n));
        Labels[n]->setCaption(caption);
        Labels[n]->hide();
        return Labels[n];
    };
    Label63 = hiddenLabel(63, QStringLiteral("转换"));
    Label64 = hiddenLabel(64, QStringLiteral("b10000"));
    Label65 = hiddenLabel(65, QStringLiteral("1"));

    Edits[71] = named(new Edit(this), QStringLiteral("Edit71"));
    Edits[71]->hide();
    Edit71 = Edits[71];

    auto hiddenButton = [this](int n, const QString& caption) {
        Buttons[n] = named(new Button(this), QStringLiteral("Button%1").arg(n));
        Buttons[n]->setCaption(caption);
        Buttons[n]->hide();
        return Buttons[n];
    };
    // Button21 and Button22 live only in the array, where bindHandlers finds them.
    hiddenButton(21, QStringLiteral("同一设定"));
    hiddenButton(22, QStringLiteral("同一设置"));
    Button43 = hiddenButton(43, QStringLiteral("Button43"));
    Button44 = hiddenButton(44, QStringLiteral("Button44"));

    // Both timers start disabled at 8 ms. Their handlers are bound in bindHandlers.
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(8);
    Timer2 = new Timer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setEnabled(false);
    Timer2->setInterval(8);
}

void TForm8::bindHandlers()
{
    for (int row = 1; row <= 20; ++row) {
        // Each lambda captures the row by value, so one handler per kind serves all 20 rows. The
        // create functions fill exactly rows 1 .. 20 of these slots.
        picturePicker(row)->events.onClick = [this, row] { PicturePickerClick(row); };
        linkPicker(row)->events.onClick = [this, row] { LinkPickerClick(row); };
        textButton(row)->events.onClick = [this, row] { TextPageButtonClick(row); };
    }
    Buttons[21]->events.onClick = [this] { Button21Click(); };
    Buttons[22]->events.onClick = [this] { Button22Click(); };
    Button43->events.onClick = [this] { Button43Click(); };
    Button44->events.onClick = [this] { Button44Click(); };

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    BitBtn3->events.onClick = [this] { BitBtn3Click(); };
    BitBtn4->events.onClick = [this] { BitBtn4Click(); };

    // The tab functions fill SpeedButtons 1 .. 14: 1 to 7 with gaps on both tabs, 8 to 14 through
    // pageCommands. Index 0 is never filled, so every lookup below finds a button.
    const std::pair<int, void (TForm8::*)()> speedButtons[] = {
        {1, &TForm8::SpeedButton1Click},   {2, &TForm8::SpeedButton2Click},   {3, &TForm8::SpeedButton3Click},
        {4, &TForm8::SpeedButton4Click},   {5, &TForm8::SpeedButton5Click},   {6, &TForm8::SpeedButton6Click},
        {7, &TForm8::SpeedButton7Click},   {8, &TForm8::SpeedButton8Click},   {9, &TForm8::SpeedButton9Click},
        {10, &TForm8::SpeedButton10Click}, {11, &TForm8::SpeedButton11Click}, {12, &TForm8::SpeedButton12Click},
        {13, &TForm8::SpeedButton13Click}, {14, &TForm8::SpeedButton14Click},
    };
    for (const auto& [n, handler] : speedButtons)
        SpeedButtons[n]->events.onClick = [this, handler] { (this->*handler)(); };

    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
