// "连接设置" of the title popup: the home-page and e-mail titles take an address; a main title
// opens the link and page editor on its page file, its rows laid out for titles. Like every link
// command it takes no undo copy.
#include "elements/link_address.h"
#include "links/link_editor.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/page_file.h"

void TForm3::N31Click()
{
    const QString current = shared().CurrentElement;
    if (current == QLatin1String("htmforlabel")) {
        askLinkAddress(current, LinkAddress::HomePage);
        return;
    }
    if (current == QLatin1String("mailforlabel")) {
        askLinkAddress(current, LinkAddress::Mail);
        return;
    }
    if (const std::optional<MainElement> title = mainElementOfSection(current); title && title->kind == PageKind::Title)
        setLinkEditorTarget(*title);
    applyLinkEditorLayout(PageKind::Title);
    showLinkEditor();
}
