// The hover look of the main and sub images, in both modes: the hover picture as the mouse
// arrives on the image, and the hover sound once per arrival from the window's background.
#include "design/report_once.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"
#include "model/image_section.h"

namespace {

// Loads the section's hover picture into the image when that file exists. A file that exists but
// is no picture is reported once in the run and the hover goes on without it, so the pointer
// moving over the image brings up no error box after the first.
void loadHoverPicture(Image* image, const QString& hoverPicture)
{
    loadPictureReportingOnce(image, Form1->Edit1->text() + hoverPicture);
}

}  // namespace

void TForm3::ImageMouseMove(int image, ShiftState shift, int x, int y)
{
    const CatalogueEntry& entry = *catalogueEntryForComponent(QStringLiteral("Image%1").arg(image));
    ElementMouseMove(entry.section, shift, x, y);

    SharedVariables& v = shared();
    const IniFile& ini = openedIni(v.CanvasIni);
    const QString hoverPicture = ini.readString(entry.section, imagekeys::picture2, QString());
    const bool armed = v.HoverArmed.value(entry.section) == 1;
    if (entry.family == ElementFamily::MainImage) {
        // A main image whose hover picture is its default picture has no hover look at all.
        if (hoverPicture != entry.defaultPicture && armed) {
            loadHoverPicture(Images[image], hoverPicture);
            // This image is still armed, so the restore leaves its hover picture alone.
            Button2Click();
            v.HoverArmed[entry.section] = 0;
        }
    } else if (ini.readBool(QStringLiteral("two"), QStringLiteral("line"), false) && armed) {
        // Sub images show hover pictures only where the interface file switches them on, and
        // never put the other hover looks back.
        loadHoverPicture(Images[image], hoverPicture);
        v.HoverArmed[entry.section] = 0;
    }

    if (v.HoverSoundArmed == 1) {
        playElementSound(entry.section, imagekeys::sound2);
        v.HoverSoundArmed = 0;
    }
}
