// "连接设置" of the button popup: the home-page and e-mail buttons take an address, and a main
// button's pages open in the link editor. No undo copy: the address goes to the interface file
// at once, the pages belong to the page files.
#include "elements/link_address.h"
#include "links/link_editor.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/page_file.h"

void TForm3::N1Click()
{
    const QString current = shared().CurrentElement;
    if (current == QLatin1String("htm")) {
        askLinkAddress(current, LinkAddress::HomePage);
        return;
    }
    if (current == QLatin1String("mail")) {
        askLinkAddress(current, LinkAddress::Mail);
        return;
    }
    // Any other element opens the editor on the main element it was pointed at last.
    if (const std::optional<MainElement> element = mainElementOfSection(current);
        element && element->kind == PageKind::Button)
        setLinkEditorTarget(*element);
    showLinkEditor();
}
