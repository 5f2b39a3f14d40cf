// "连接设置" of the title popup: the home-page and e-mail titles take an address; a main title
// opens the link and page editor on its page file, its rows laid out for titles. Like every link
// command it takes no undo copy.
#include "links/link_editor.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/title_section.h"

#include "platform/services.h"

namespace {

// The address is stored as typed; nothing typed, or the box cancelled, stores the maker's own.
void askAddress(const QString& section, const QString& caption, const QString& prompt, const QString& fallback)
{
    const QString typed = services().inputBox(caption, prompt, QString()).value_or(QString());
    openedIni(shared().CanvasIni).writeString(section, titlekeys::line, typed.isEmpty() ? fallback : typed);
}

}  // namespace

void TForm3::N31Click()
{
    const QString current = shared().CurrentElement;
    if (current == QLatin1String("htmforlabel")) {
        askAddress(current, QStringLiteral("主页连接"), QStringLiteral("请输入你要连接的网页地址："), defaultHomePage());
        return;
    }
    if (current == QLatin1String("mailforlabel")) {
        askAddress(current, QStringLiteral("E-mail"), QStringLiteral("请输入你的E-mail地址："), defaultMailAddress());
        return;
    }
    if (const std::optional<MainElement> title = mainElementOfSection(current); title && title->kind == PageKind::Title)
        setLinkEditorTarget(*title);
    applyLinkEditorLayout(PageKind::Title);
    showLinkEditor();
}
