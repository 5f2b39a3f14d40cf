// "连接设置" of the button popup: the home-page and e-mail buttons take an address, and a main
// button's pages open in the link editor. No undo copy: the address goes to the interface file
// at once, the pages belong to the page files.
#include "elements/buttons/button_elements.h"

#include "links/link_editor.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/page_file.h"

#include "platform/services.h"

namespace {

// The box opens empty; an empty answer or a cancelled box stores the default address.
void askAddress(const QString& section, const QString& caption, const QString& prompt, const QString& fallback)
{
    const QString answer = services().inputBox(caption, prompt, QString()).value_or(QString());
    buttonelements::canvas().writeString(section, buttonkeys::line, answer.isEmpty() ? fallback : answer);
}

}  // namespace

void TForm3::N1Click()
{
    const QString current = shared().CurrentElement;
    if (current == QLatin1String("htm")) {
        askAddress(current, QStringLiteral("主页连接"), QStringLiteral("请输入你要连接的网页地址："), defaultHomePage());
        return;
    }
    if (current == QLatin1String("mail")) {
        askAddress(current, QStringLiteral("E-mail"), QStringLiteral("请输入你的E-mail地址："), defaultMailAddress());
        return;
    }
    // Any other element opens the editor on the main element it was pointed at last.
    if (const std::optional<MainElement> element = mainElementOfSection(current); element && element->kind == PageKind::Button)
        setLinkEditorTarget(*element);
    showLinkEditor();
}
