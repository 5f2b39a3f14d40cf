// The function elements that act outside the album: the home page and the e-mail open the
// addresses of the album's own "\sys.dat" with the desktop, the screen saver and the attachment
// run the objects the designer stored in the program folder.
#include "design/canvas_mode.h"
#include "forms/tform1.h"
#include "forms/tform3.h"
#include "player/desktop_open.h"

#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"

namespace {

enum class Action { HomePage, EMail, ScreenSaver, Attachment };

Action actionOf(const QString& section)
{
    if (section.startsWith(QLatin1String("htm")))
        return Action::HomePage;
    if (section.startsWith(QLatin1String("mail")))
        return Action::EMail;
    if (section.startsWith(QLatin1String("egis")))
        return Action::ScreenSaver;
    return Action::Attachment;
}

// The address is the album's own, whatever interface is shown: a skin brings its look, not its
// addresses. An element without an address opens nothing.
void openAddress(const QString& section, const QString& scheme)
{
    const IniFile albumFile(Form1->Edit4->text() + QStringLiteral("\\sys.dat"));
    const QString address = desktopAddress(scheme, albumFile.readString(section, QStringLiteral("line"), QString()));
    if (!address.isEmpty())
        openAddressWithDesktop(address);
}

void runAttachment(const QString& file)
{
    const QString path = Form1->Edit4->text() + file;
    if (!fileExists(path))
        return;
    Form3->OleContainer1.loadFromFile(path);
    Form3->OleContainer1.doPrimaryVerb();
}

}  // namespace

void TForm3::FunctionActionClick(const QString& section)
{
    playElementSound(section, QStringLiteral("sound"));
    if (!canvasPlayMode())
        return;
    switch (actionOf(section)) {
    case Action::HomePage:
        openAddress(section, QStringLiteral("http://"));
        break;
    case Action::EMail:
        openAddress(section, QStringLiteral("mailto:"));
        break;
    case Action::ScreenSaver:
        runAttachment(QStringLiteral("\\egis.dat"));
        break;
    case Action::Attachment:
        runAttachment(QStringLiteral("\\soft.dat"));
        break;
    }
}
