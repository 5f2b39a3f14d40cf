// The picture browser's loader: the panel of a played album shows the picture of a clicked link,
// fitted and framed, keeps a copy at its own size for the magnifier, and hands it to the
// full-screen browser when the system-settings window's switches ask for that.
#include "forms/shared_variables.h"
#include "forms/tform15.h"
#include "forms/tform22.h"
#include "forms/tform3.h"
#include "platform/core/platform_error.h"
#include "platform/core/rounding.h"
#include "viewer/picture_file_loader.h"
#include "viewer/tform27.h"

#include <optional>

namespace {

const QString browserSection = QStringLiteral("picshell");
constexpr int defaultPanelSize = 280;

// The panel's designed size, [picshell] "width" and "height".
QSize designedPanelSize()
{
    const IniFile& ini = openedIni(shared().CanvasIni);
    return QSize(ini.readInteger(browserSection, QStringLiteral("width"), defaultPanelSize),
                 ini.readInteger(browserSection, QStringLiteral("height"), defaultPanelSize));
}

// Centres the shown picture in the panel and lays the inner frame over it.
void centreAndFrame(TForm3* form)
{
    Image* image = form->Images[62];
    const QSize panel = form->Panel1->size();
    image->move(roundHalfEven(panel.width() / 2.0 - image->width() / 2.0),
                roundHalfEven(panel.height() / 2.0 - image->height() / 2.0));
    form->Shapes[7]->setBounds(image->left(), image->top(), image->width(), image->height());
}

// A JPEG named so (its kind by content is `kind`), decoded at about the size the panel shows it: for the panel, and for
// the magnifier, which decodes it whole only when it shows. nullopt for any other picture, and for one that does not
// decode so (cut short, another kind inside), which the viewer's loader then reads as it reads every picture.
std::optional<Picture> fittedJpeg(const QString& path, PictureKind kind, QSize panel)
{
    if (pictureKindOf(path) != PictureKind::Jpg || kind != PictureKind::Jpg)
        return std::nullopt;
    // The picture fills the panel on one side; the other may come out larger than the panel.
    const int side = qMax(panel.width(), panel.height());
    PictureLayout layout;
    layout.box = QSize(side, side) * Form3->devicePixelRatioF();
    layout.stretch = true;
    layout.proportional = true;
    try {
        return Picture::loadToShow(path, layout);
    } catch (const PlatformError&) {
        return std::nullopt;
    }
}

// True when a switch of the system-settings window shows the caption, compared exactly.
bool switchShows(SpeedButton* button, const QString& section, const QString& key)
{
    return button->caption() == openedIni(shared().CanvasIni).readString(section, key, QString());
}

}  // namespace

void TForm3::Button8Click()
{
    SharedVariables& v = shared();
    const QSize designed = designedPanelSize();
    Panel1->setWidth(designed.width());
    Panel1->setHeight(designed.height());
    v.BrowserFitMode = 0;
    const QString path = Edit6->text();
    v.PictureNameLength = int(path.size());
    v.PictureExtension = path.right(3);

    Image* image = Images[62];
    const PictureKind kind = pictureKindOfFile(path);
    bool refused = false;
    if (const std::optional<Picture> fitted = fittedJpeg(path, kind, Panel1->size())) {
        v.JpegBitmap = fitted->frameToDraw(0, QSize());
        image->setPicture(*fitted);
        Form22->Image1->setPicture(*fitted);
    } else if (kind != PictureKind::None) {
        // The fit timer pauses while the PST password is asked and runs once it is answered.
        const bool asksPst = kind == PictureKind::Pst && pictureFileLoader().pstPassword().isEmpty();
        bool asked = false;
        PictureLoadOptions options;
        options.defaultPstPassword = false;
        options.onPttRowLine = [](int rows) { Form27->Label3->setCaption(QString::number(rows)); };
        options.onDialog = [&](bool open) {
            if (!asksPst || asked)
                return;
            Timer1->setEnabled(!open);
            asked = !open;
        };
        const PictureLoadResult result = pictureFileLoader().LoadPictureFile(path, options);
        if (result.loaded()) {
            (kind == PictureKind::Ptt ? v.PttBitmap : v.JpegBitmap) = result.image;
            image->setPicture(Picture(result.image));
            Form22->Image1->setPicture(Picture(result.image));
        } else {
            refused = true;
        }
    }
    // Nothing to fit: no load has shown a picture yet.
    if (image->picture().isNull())
        return;

    const QSize natural = image->picture().size();
    Labels[50]->setCaption(QString::number(natural.height()));
    Labels[51]->setCaption(QString::number(natural.width()));
    const QSize panel = Panel1->size();
    if (natural.width() > natural.height()) {
        v.BrowserFitMode = 2;
        image->setWidth(panel.width());
        image->setHeight(roundHalfEven(natural.height() / (double(natural.width()) / panel.width())));
        v.BrowserShownSize = image->width();
        v.BrowserPictureSize = natural.width();
    } else {
        v.BrowserFitMode = natural.height() > natural.width() ? 1 : 3;
        image->setHeight(panel.height());
        image->setWidth(roundHalfEven(natural.width() / (double(natural.height()) / panel.height())));
        v.BrowserShownSize = image->height();
        v.BrowserPictureSize = natural.height();
    }
    centreAndFrame(this);
    image->show();
    Shapes[7]->show();

    // A picture refused for its password or its check never reaches the full-screen browser.
    if (refused)
        return;
    const bool fromShownPicture = Button10->caption().isEmpty();
    const bool linksToViewer = switchShows(Form15->SpeedButton39, QStringLiteral("lines"), QStringLiteral("caption2"));
    const bool autoActivates = switchShows(Form15->SpeedButton40, QStringLiteral("ende"), QStringLiteral("caption"));
    // An album without a picture browser of its own would show the clicked picture nowhere: the
    // full-screen viewer shows it instead.
    const bool nowhereShown = !Panel1->visible() && kind != PictureKind::None;
    if (!nowhereShown && (!linksToViewer || (!fromShownPicture && !autoActivates)))
        return;
    if (kind != PictureKind::None)
        Form27->SetBrowserPicture(image->picture().image());
    if (Form27->isHidden())
        Form27->ShowBrowser();
    if (!Form27->N3->checked())
        Form27->Timer1->setEnabled(true);
}

void TForm3::Timer1Timer()
{
    Image* image = Images[62];
    if (image->height() > Panel1->height())
        image->setHeight(image->height() - 10);
    if (image->width() > Panel1->width())
        image->setWidth(image->width() - 10);
    if (image->height() > Panel1->height() || image->width() > Panel1->width())
        return;

    SharedVariables& v = shared();
    const QSize natural = image->picture().size();
    if (v.BrowserFitMode == 1 && !natural.isEmpty()) {
        v.BrowserShownSize = image->height();
        v.BrowserPictureSize = natural.height();
        image->setWidth(roundHalfEven(natural.width() / (double(v.BrowserPictureSize) / v.BrowserShownSize)));
    } else if (v.BrowserFitMode == 2 && !natural.isEmpty()) {
        v.BrowserShownSize = image->width();
        v.BrowserPictureSize = natural.width();
        image->setHeight(roundHalfEven(natural.height() / (double(v.BrowserPictureSize) / v.BrowserShownSize)));
    }
    image->setProportional(true);
    Panel1->setWidth(image->width());
    Panel1->setHeight(image->height());
    image->show();
    Shapes[7]->show();
    Timer1->setEnabled(false);

    const QSize designed = designedPanelSize();
    Panel1->setWidth(designed.width());
    Panel1->setHeight(designed.height());
    centreAndFrame(this);
}
