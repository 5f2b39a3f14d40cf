// The hover restore: every element that may show its hover look gets its normal look back and
// is armed for the next hover.
#include "canvas/hover_fonts.h"
#include "design/report_once.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform3.h"

#include "model/font_keys.h"
#include "model/image_section.h"

#include <QCursor>

namespace {

// The elements with a hover look, in the order of the pass: 50 titles, then 27 pictures.
const QStringList& hoverSections()
{
    static const QStringList sections = [] {
        QStringList s = {
            QStringLiteral("shellforlabel"),
            QStringLiteral("htmforlabel"),
            QStringLiteral("mailforlabel"),
            QStringLiteral("egisforlabel"),
            QStringLiteral("wallforlabel"),
            QStringLiteral("softforlabel"),
            QStringLiteral("next1forlabel"),
            QStringLiteral("next2forlabel"),
            QStringLiteral("sysforlabel"),
            QStringLiteral("aboutforlabel"),
            QStringLiteral("formlabel"),
            QStringLiteral("seelabel"),
            QStringLiteral("minimizeforlabel"),
            QStringLiteral("closeforlabel"),
            QStringLiteral("pagelabel2"),
            QStringLiteral("pagelabel3"),
            QStringLiteral("pagelabel1"),
            QStringLiteral("pagelabel4"),
            QStringLiteral("htmii"),
            QStringLiteral("mailii"),
        };
        for (int i = 1; i <= 20; ++i)
            s << QStringLiteral("label%1").arg(i);
        for (int i = 1; i <= 10; ++i)
            s << QStringLiteral("slabel%1").arg(i);
        s << QStringLiteral("minimizeforpic") << QStringLiteral("closeforpic") << QStringLiteral("pagepic2")
          << QStringLiteral("pagepic3") << QStringLiteral("pagepic1") << QStringLiteral("pagepic4")
          << QStringLiteral("next1forpic") << QStringLiteral("next2forpic") << QStringLiteral("shellforpic")
          << QStringLiteral("htmforpic") << QStringLiteral("mailforpic") << QStringLiteral("egisforpic")
          << QStringLiteral("softforpic") << QStringLiteral("aboutforpic") << QStringLiteral("sysforpic")
          << QStringLiteral("formpic") << QStringLiteral("seepic");
        for (int i = 1; i <= 10; ++i)
            s << QStringLiteral("spicture%1").arg(i);
        return s;
    }();
    return sections;
}

constexpr int kFontElements = 50;

QWidget* hoverComponent(const TForm3& form, const QString& section)
{
    if (section == QLatin1String("htmii"))
        return Form14->Label38;
    if (section == QLatin1String("mailii"))
        return Form14->Label39;
    return form.elementComponent(section);
}

void restoreFont(Label* title, const IniFile& ini, const QString& section)
{
    title->setFont(fontWithKeys(title->font(), readFontKeys(SectionReader(ini, section), {}, 8)));
}

void restorePicture(Image* image, const IniFile& ini, const QString& section)
{
    // Only an element with a hover picture has anything to put back. A normal picture that is
    // missing or cannot be shown leaves the element as it is (the latter reported once in the
    // run), and the pass goes on with the elements after it.
    if (ini.readString(section, imagekeys::picture2, QString()).isEmpty())
        return;
    loadPictureReportingOnce(image, Form1->Edit1->text() + ini.readString(section, imagekeys::picture, QString()));
}

}  // namespace

void TForm3::Button2Click()
{
    QHash<QString, int>& armed = shared().HoverArmed;
    const QStringList& sections = hoverSections();
    try {
        for (int i = 0; i < sections.size(); ++i) {
            const QString& section = sections[i];
            if (armed.value(section) == 1)
                continue;
            const IniFile& ini = openedIni(shared().CanvasIni);
            QWidget* component = hoverComponent(*this, section);
            if (i < kFontElements)
                restoreFont(static_cast<Label*>(component), ini, section);
            else
                restorePicture(static_cast<Image*>(component), ini, section);
            armed[section] = 1;
        }
    } catch (...) {
        // Without an interface file there is no normal look to read: the pass ends without a
        // word and every element is armed.
        for (const QString& section : sections)
            armed[section] = 1;
    }
}

void TForm3::Timer4Timer()
{
    const QPoint cursor = QCursor::pos();
    const QRect bounds = frameGeometry();
    if (cursor.x() < bounds.left() || cursor.x() > bounds.left() + bounds.width())
        Button2Click();
    if (cursor.y() < bounds.top() || cursor.y() > bounds.top() + bounds.height())
        Button2Click();
    Timer4->setEnabled(false);
    Timer5->setEnabled(true);
}

void TForm3::Timer5Timer()
{
    Timer5->setEnabled(false);
    Timer4->setEnabled(true);
}
