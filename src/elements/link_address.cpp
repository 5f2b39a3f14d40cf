#include "elements/link_address.h"

#include "forms/shared_variables.h"

#include "model/button_section.h"

#include "platform/core/ini_file.h"
#include "platform/services.h"

void askLinkAddress(const QString& section, LinkAddress address)
{
    const bool homePage = address == LinkAddress::HomePage;
    const QString caption = homePage ? QStringLiteral("主页连接") : QStringLiteral("E-mail");
    const QString prompt = homePage ? QStringLiteral("请输入你要连接的网页地址：")
                                    : QStringLiteral("请输入你的E-mail地址：");
    const std::optional<QString> answer = services().inputBox(caption, prompt, QString());
    // Cancel keeps the address the element has.
    if (!answer)
        return;
    SharedVariables& v = shared();
    v.LinkInputText = *answer;
    const QString fallback = homePage ? defaultHomePage() : defaultMailAddress();
    // The key is "line" in the button, picture and title sections alike.
    openedIni(v.CanvasIni)
        .writeString(section, buttonkeys::line, v.LinkInputText.isEmpty() ? fallback : v.LinkInputText);
}
