// The activation of the start-up window: the choice among viewer, design, play and preview mode,
// the current interface file, and the preparation of the windows of the mode before the
// interface loader runs.
#include "design/window_alignment.h"
#include "designer/designer_tools.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform1_splash.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "loader/display_mode_change.h"
#include "loader/remembered_place.h"
#include "loader/screen_fit.h"
#include "model/interface_mode.h"
#include "model/settings_key.h"
#include "start/startup_pictures.h"
#include "start/startup_reports.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform39.h"

#include "platform/core/platform_error.h"
#include "platform/core/rounding.h"
#include "platform/core/stored_path.h"
#include "viewer/start_picture.h"

#include <optional>

namespace {

const QString kSys = QStringLiteral("sys");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// The display modes of [forms] "part".
QSize displayModeOfPart(int part)
{
    // Parts 1, 2 and 3 give 640×480, 800×600 and 1024×768; 0 (the default when the key is missing)
    // or any other value gives an empty size, which applyDisplayMode takes as no change.
    switch (part) {
    case 1:
        return {640, 480};
    case 2:
        return {800, 600};
    case 3:
        return {1024, 768};
    default:
        return {};
    }
}

// Keeps the display size to restore at the close. A settings store that opens but cannot be
// written does not stop the start: the failure is told once the start is prepared, and once
// however many writes of the start fail.
void keepSizeToRestoreTold()
{
    try {
        keepSizeToRestore();
    } catch (const PlatformError& error) {
        startupReports().errorOnce(error.message());
    }
}

// Form2->Button1Click leaves the screen size in two labels, which are read back as numbers; a
// caption that is not a number becomes 0. prepareStart calls this twice, before and after the
// display mode change, so later placement uses the size in force.
void measureScreen()
{
    Form2->Button1Click();
    SharedVariables& v = shared();
    v.ScreenWidth = Form2->Label1->caption().toInt();
    v.ScreenHeight = Form2->Label2->caption().toInt();
}

// The border styles a hand-written [form3] "borderstyle" may name.
std::optional<Form::BorderStyle> borderStyleNamed(const QString& name)
{
    static const QList<std::pair<QString, Form::BorderStyle>> styles = {
        {QStringLiteral("bsDialog"), Form::BorderDialog},
        {QStringLiteral("bsSingle"), Form::BorderSingle},
        {QStringLiteral("bsSizeable"), Form::BorderSizeable},
        {QStringLiteral("bsSizeToolWin"), Form::BorderSizeToolWin},
        {QStringLiteral("bsToolWindow"), Form::BorderToolWindow}};
    // The match is exact and case-sensitive: "bssingle" or an empty value gives nullopt, and
    // preparePlay leaves Form3's border as it is.
    for (const auto& [styleName, style] : styles) {
        if (styleName == name)
            return style;
    }
    return std::nullopt;
}

// Inside an album or the designer the picture viewer only shows pictures: its "保存" and "删除"
// are hidden and "另存为..." takes the picture of "保存".
void limitViewerToShowing()
{
    Form27->N29->setItemVisible(false);
    Form27->N901->setIcon(Form27->N29->icon());
    Form27->N30->setItemVisible(false);
}

// Top, left, height and width of a window section, with the section's defaults.
void setBoundsFromSection(Form* window, const IniFile& ini, const QString& section, int top, int left, int height,
                          int width)
{
    // setBounds takes left, top, width, height while the parameters come as top, left, height,
    // width; for Form3 with no keys the defaults 60, 80, 480, 640 put it at left 80, top 60, 640
    // wide and 480 high.
    window->setBounds(ini.readInteger(section, QStringLiteral("left"), left),
                      ini.readInteger(section, QStringLiteral("top"), top),
                      ini.readInteger(section, QStringLiteral("width"), width),
                      ini.readInteger(section, QStringLiteral("height"), height));
}

}  // namespace

void TForm1::FormActivate()
{
    // What could not be shown is told once the start is prepared, also after a failure.
    try {
        // Any exception from the preparation still ends the start frame and flushes the collected
        // reports before it is passed on unchanged.
        prepareStart();
    } catch (...) {
        endStartFrame();
        startupReports().tell();
        throw;
    }
    // A viewer start whose browser did not open leaves nothing over the screen.
    if (Form27->isHidden())
        endStartFrame();
    startupReports().tell();
}

void TForm1::prepareStart()
{
    restoreViewerMusic();
    if (!Edit5->text().isEmpty()) {
        // Viewer mode: the image browser is the program; a later activation of this window
        // leaves the browser and its bars as they are.
        if (Form27->isHidden())
            Form27->ShowBrowser();
        return;
    }

    SharedVariables& v = shared();
    v.SwitchCaptionState = {0, 0, 0, 0};
    Edit3->setText(WindowsVersionText());
    v.SkinIndex = QStringLiteral("0");
    measureScreen();
    // The size is kept here only when the settings already hold a skins value; applyDisplayMode
    // keeps it again before it changes the mode.
    if (SettingsKey().exists(settingsvalue::Skins))
        keepSizeToRestoreTold();

    // chooseSkin must run first: it sets Edit2, from which openCurrentInterface builds the
    // interface path.
    chooseSkin();
    openCurrentInterface();
    IniFile& ini = *v.CurrentInterfaceIni;
    // Play or design is decided by the interface just opened, which may be a skin file rather than
    // the start-up sys.dat.
    const bool play = playsInterface(ini);
    if (!play)
        prepareDesign();
    applyDisplayMode();
    measureScreen();
    placeSplash();
    placePaletteAndDesigner();
    prepareMainWindow();
    if (play) {
        preparePlay();
        Form14->setFormStyle(StayOnTop);
        Form15->setFormStyle(StayOnTop);
    }
    limitViewerToShowing();
    // Button1Click runs last, once every window of the mode is prepared.
    Button1Click();
}

void TForm1::restoreViewerMusic()
{
    SettingsKey key;
    if (!key.isOpen())
        return;
    // A missing Play value counts as playing, so the button shows "||".
    const bool playing = key.flag(settingsvalue::Play).value_or(true);
    Form39->FlatSpeedButton7->setCaption(playing ? QStringLiteral("||") : QStringLiteral("|>"));
    SharedVariables& v = shared();
    v.SongIndex = key.integer(settingsvalue::Svk2).value_or(settingsdefault::SongIndex);
    if (const auto on = key.flag(settingsvalue::Song2))
        Form37->XP_CheckBox1->setChecked(*on);
    if (!Form37->XP_CheckBox1->checked())
        return;
    Form37->DriveComboBox1->setEnabled(true);
    Form37->DirectoryListBox1->setEnabled(true);
    Form37->FileListBox1->setEnabled(true);
    const auto folder = key.text(settingsvalue::Song);
    // A missing folder, the text "none" or a folder that no longer exists stops here, after the
    // lists were already enabled.
    if (!folder || *folder == QLatin1String("none") || !directoryExists(*folder))
        return;
    Form37->DirectoryListBox1->setDirectory(*folder);
    // The music timer starts only in a viewer start whose button says it is playing.
    if (!Edit5->text().isEmpty() && Form39->FlatSpeedButton7->caption() == QLatin1String("||"))
        Form37->Timer1->setEnabled(true);
}

// A finished album playing normally plays the interface in use at its last close.
void TForm1::chooseSkin()
{
    // Returns without touching SkinIndex or Edit2 when the start-up file is not played, or when
    // its tryrun or newtryrun holds anything but "false".
    SharedVariables& v = shared();
    IniFile& sys = openedIni(v.StartupSysIni);
    if (!playsInterface(sys) || sys.readString(kSys, QStringLiteral("tryrun"), kFalse) != kFalse
        || sys.readString(kSys, QStringLiteral("newtryrun"), kFalse) != kFalse)
        return;
    SettingsKey key;
    if (key.isOpen()) {
        const int skins = key.integer(settingsvalue::Skins).value_or(0);
        // Only 0 to 6 are accepted; a stored 9 or -1 leaves SkinIndex at "0".
        if (skins >= 0 && skins <= 6)
            v.SkinIndex = QString::number(skins);
    }
    // For SkinIndex "3" the path is read from [shell] "skins3"; a missing key leaves Edit2 empty.
    Edit2->setText(v.SkinIndex == QLatin1String("0")
                       ? QStringLiteral("\\sys.dat")
                       : sys.readString(QStringLiteral("shell"), QStringLiteral("skins") + v.SkinIndex, QString()));
}

void TForm1::openCurrentInterface()
{
    SharedVariables& v = shared();
    // In a CD album FormCreate has emptied Edit1, so a plain "\sys.dat" is made absolute with
    // Edit4, and any other skin path is used as read.
    if (v.CdAlbumFlag == 1) {
        if (Edit2->text() == QLatin1String("\\sys.dat"))
            Edit2->setText(Edit4->text() + Edit2->text());
        v.CurrentInterfacePath = Edit2->text();
    } else {
        // Outside a CD album, Edit1 and Edit4 hold the same folder (FormCreate copies one into the
        // other); a skin file that is not there falls back to sys.dat.
        if (!fileExists(Edit1->text() + Edit2->text()))
            Edit2->setText(QStringLiteral("\\sys.dat"));
        v.CurrentInterfacePath = Edit4->text() + Edit2->text();
    }
    v.CurrentInterfaceIni = std::make_unique<IniFile>(v.CurrentInterfacePath);
}

void TForm1::prepareDesign()
{
    SharedVariables& v = shared();
    setWindowState(StateMaximized);
    {
        SettingsKey key;
        if (const auto color = key.integer(settingsvalue::Color2))
            Form2->setColor(*color);
    }
    setClientAligned(Form2, false);
    Form2->setWindowState(StateMaximized);

    const QString folder = Edit4->text();
    v.EditorPageFilePath = folder + QStringLiteral("\\data\\sbutton1.ini");
    v.EditorPageFileIni = std::make_unique<IniFile>(v.EditorPageFilePath);
    v.PicturePageIni = std::make_unique<IniFile>(folder + QStringLiteral("\\data\\spicture1.ini"));
    v.TitlePageIni = std::make_unique<IniFile>(folder + QStringLiteral("\\data\\slabel1.ini"));
    const QString tools = folder + QStringLiteral("\\DATA\\TOOLS\\tool.ini");
    // Without a tools file, ToolsIni keeps whatever it held and no user tools are shown.
    if (fileExists(tools)) {
        v.ToolsIni = std::make_unique<IniFile>(tools);
        showUserToolsOfToolsFile();
    }

    Timer1->setInterval(18000);
    Image1->show();
    // This checks the start-up sys.dat, not the current interface: Image7 replaces Image1 only
    // when the start-up file is not played either.
    if (!playsInterface(openedIni(v.StartupSysIni))) {
        Image7->show();
        Image1->hide();
    }
    Timers[2]->setEnabled(true);
}

void TForm1::applyDisplayMode()
{
    SharedVariables& v = shared();
    const QSize mode = displayModeOfPart(
        v.CurrentInterfaceIni->readInteger(QStringLiteral("forms"), QStringLiteral("part"), 0));
    // An empty size, from part 0 or an unknown part, leaves the display as it is and keeps
    // nothing.
    if (mode.isEmpty())
        return;
    // The present size is kept before the change; restoreDisplayMode at the close reads it back.
    keepSizeToRestoreTold();
    // A failed change does not stop the start; it becomes a message told with the other reports.
    if (!ChangeDisplayMode(mode.width(), mode.height()))
        startupReports().message(displayModeFailure(mode.width(), mode.height()));
}

void TForm1::placeSplash()
{
    const SharedVariables& v = shared();
    // Image7 stands in the middle of the screen and every other picture keeps its place on it.
    for (const SplashPlace& place : splashPlaces()) {
        Image* image = Images[place.number];
        // A picture is loaded only into an empty image, so a later activation keeps what is there
        // and only moves it.
        if (image->picture().isNull()) {
            const QImage picture = splashPicture(place.number);
            image->setPicture(Picture(picture, Picture::Bitmap));
            image->resize(picture.size());
        }
        // The places are given for a 640×480 screen and shifted by half the extra size: on
        // 1024×768, a place at left 10, top 20 lands at 202, 164.
        image->move(roundHalfEven((v.ScreenWidth - 640) / 2.0 + place.left),
                    roundHalfEven((v.ScreenHeight - 480) / 2.0 + place.top));
    }
}

void TForm1::placePaletteAndDesigner()
{
    // Top 0 and height 600 are set even without a settings store; the rest needs an open one.
    Form7->setTop(0);
    Form7->setHeight(600);
    SettingsKey key;
    if (!key.isOpen())
        return;
    if (const auto caption = key.text(settingsvalue::Form7SpeedButton3))
        Form7->SpeedButton3->setCaption(*caption);
    Form7->setWidth(105);
    // A non-empty caption means the palette hides itself: at left -103 only 2 of its 105 pixels
    // stay on the screen, against 95 at -10.
    const bool autoHide = !Form7->SpeedButton3->caption().isEmpty();
    Form7->setLeft(autoHide ? -103 : -10);
    Form7->SpeedButton3->setGlyph((autoHide ? Form7->Image6 : Form7->Image7)->picture());

    Form6->setTop(key.integer(settingsvalue::Form6Top).value_or(settingsdefault::DesignerTop));
    Form6->setLeft(key.integer(settingsvalue::Form6Left).value_or(settingsdefault::DesignerLeft));
    // Only a negative top is pulled back to 0; the stored left is used as it is.
    if (Form6->top() < 0)
        Form6->setTop(0);
}

void TForm1::prepareMainWindow()
{
    IniFile& ini = *shared().CurrentInterfaceIni;
    const QString form3 = QStringLiteral("form3");
    // The background is loaded only when "picture" is exactly "true" and the file exists under
    // Edit1.
    if (ini.readString(form3, QStringLiteral("picture"), QString()) == kTrue) {
        const QString picture = Edit1->text() + ini.readString(form3, QStringLiteral("picline"), QString());
        if (fileExists(picture)) {
            Image* background = Form3->Images[1];
            background->setProportional(ini.readBool(form3, QStringLiteral("proportional"), false));
            background->show();
            loadStartupPicture(background, picture);
        }
    }

    const QString align = ini.readString(form3, QStringLiteral("align"), QString());
    // Any align other than "alclient" and "alnone" leaves Form3's placement as it is; only its
    // colour below is set.
    if (align == QLatin1String("alclient")) {
        setClientAligned(Form3, true);
    } else if (align == QLatin1String("alnone")) {
        // A played album with checkbox4 gets its designed size and the place
        // rememberedMainWindowPlace gives from the settings and the designed place (80, 60 when
        // the keys are missing).
        if (playsInterface(ini) && ini.readBool(QStringLiteral("form25"), QStringLiteral("checkbox4"), false)) {
            Form3->setHeight(ini.readInteger(form3, QStringLiteral("height"), 480));
            Form3->setWidth(ini.readInteger(form3, QStringLiteral("width"), 640));
            SettingsKey key;
            const QPoint designed(ini.readInteger(form3, QStringLiteral("left"), 80),
                                  ini.readInteger(form3, QStringLiteral("top"), 60));
            const QPoint place = rememberedMainWindowPlace(key, designed, Form3->width(), Form3->height());
            Form3->moveTo(place.x(), place.y());
        } else {
            setClientAligned(Form3, false);
            setBoundsFromSection(Form3, ini, form3, 60, 80, 480, 640);
        }
    }
    Form3->setColor(ini.readInteger(form3, QStringLiteral("color"), 0));
}

void TForm1::preparePlay()
{
    SharedVariables& v = shared();
    IniFile& ini = *v.CurrentInterfaceIni;
    Form7->hide();
    Form6->hide();
    setColor(ini.readInteger(QStringLiteral("form1"), QStringLiteral("color"), 0));

    IniFile& sys = openedIni(v.StartupSysIni);
    // A start that the designer asked to preview turns tryrun into newtryrun, which marks this run
    // as the preview. chooseSkin has already skipped the stored skin because tryrun was set, and
    // endPreviewRun at the close resets the keys and starts the program's own executable.
    if (sys.readString(kSys, QStringLiteral("tryrun"), kFalse) == kTrue) {
        Form7->hide();
        Form6->hide();
        sys.writeString(kSys, QStringLiteral("tryrun"), kFalse);
        sys.writeString(kSys, QStringLiteral("newtryrun"), kTrue);
    }

    // A hidden start-up window gets no placement or content; only Timer1's interval is set to 1.
    if (ini.readBool(QStringLiteral("form1"), QStringLiteral("visible"), false))
        prepareStartupWindow(ini);
    else
        Timer1->setInterval(1);
    prepareBackdrop(ini);

    if (const auto style = borderStyleNamed(
            ini.readString(QStringLiteral("form3"), QStringLiteral("borderstyle"), QString())))
        Form3->setBorderStyle(*style);
}

// The album's start-up window: its place, then its picture, video or web page.
void TForm1::prepareStartupWindow(IniFile& ini)
{
    // The placement runs before the content because the "auto" case below resizes the window to
    // the loaded picture.
    const QString form1 = QStringLiteral("form1");
    const QString align = ini.readString(form1, QStringLiteral("align"), QString());
    if (align == QLatin1String("alclient")) {
        setWindowState(StateMaximized);
    } else if (align == QLatin1String("alnone")) {
        setWindowState(StateNormal);
        // "alnone" takes the stored bounds, defaulting to 800×600 at the screen's corner.
        setBoundsFromSection(this, ini, form1, 0, 0, 600, 800);
    } else if (align != QLatin1String("auto")) {
        // Without a placement the window would stay where its description parks it, off the
        // screen: it is centred on the screen at its own size.
        const SharedVariables& v = shared();
        setWindowState(StateNormal);
        moveTo(centredStart(0, v.ScreenWidth, width()), centredStart(0, v.ScreenHeight, height()));
    }

    // A missing "picture" key counts as "true" here, unlike [form3] and [form2], where only an
    // explicit "true" loads a picture.
    const bool picture = ini.readString(form1, QStringLiteral("picture"), kTrue) == kTrue;
    if (picture) {
        const QString file = Edit1->text() + ini.readString(form1, QStringLiteral("picline"), QString());
        if (fileExists(file)) {
            Image1->setProportional(ini.readBool(form1, QStringLiteral("proportional"), false));
            loadStartupPicture(Image1, file);
        }
        Image1->show();
    }

    if (align == QLatin1String("auto")) {
        if (!picture) {
            // "auto" without a picture has no picture size to take, so the window is maximised.
            setWindowState(StateMaximized);
        } else {
            // The window takes the picture's size and stands in the middle of the screen.
            const SharedVariables& v = shared();
            fitPictureToScreen(Image1);
            const QSize size = Image1->picture().size();
            Image1->setAlign(Align::None);
            Image1->setGeometry(0, 0, size.width(), size.height());
            setWindowState(StateNormal);
            setBounds(centredStart(0, v.ScreenWidth, size.width()), centredStart(0, v.ScreenHeight, size.height()),
                      size.width(), size.height());
        }
    }

    if (ini.readString(form1, QStringLiteral("radio"), kFalse) == kTrue) {
        const QString video = Edit1->text() + ini.readString(form1, QStringLiteral("radioline"), QString());
        if (fileExists(video))
            playStartupVideo(this, video);
        Image1->show();
    }

    // The web page opens only when both keys say "false" outright; their default here is empty, so
    // a missing key never opens it.
    if (ini.readString(form1, QStringLiteral("picture"), QString()) == kFalse
        && ini.readString(form1, QStringLiteral("radio"), QString()) == kFalse) {
        WebBrowser1->setGeometry(rect());
        WebBrowser1->show();
        // The link folder is Edit4, the program folder, while the page path is built on Edit1,
        // which a CD album empties.
        WebBrowser1->setLinkFolder(Edit4->text());
        WebBrowser1->navigate(Edit1->text() + ini.readString(form1, QStringLiteral("webline"), QString()));
    }
}

void TForm1::prepareBackdrop(IniFile& ini)
{
    const QString form2 = QStringLiteral("form2");
    Form2->setColor(ini.readInteger(form2, QStringLiteral("color"), 0));
    const QString align = ini.readString(form2, QStringLiteral("align"), QString());
    if (align == QLatin1String("alclient")) {
        setClientAligned(Form2, false);
        Form2->setWindowState(StateMaximized);
    } else if (align == QLatin1String("alnone")) {
        setClientAligned(Form2, false);
        Form2->setWindowState(StateNormal);
        setBoundsFromSection(Form2, ini, form2, 0, 0, 600, 800);
    }
    if (ini.readString(form2, QStringLiteral("picture"), QString()) == kTrue) {
        const QString picture = Edit1->text() + ini.readString(form2, QStringLiteral("picline"), QString());
        if (fileExists(picture)) {
            Form2->Image1->setProportional(ini.readBool(form2, QStringLiteral("proportional"), false));
            Form2->Image1->show();
            loadStartupPicture(Form2->Image1, picture);
        }
    }
}
