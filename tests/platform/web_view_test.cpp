#include "platform/controls/web_view.h"
#include "platform/core/text_codec.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(WebView, PagesReadInTheCharsetTheyDeclareOrTheOneTheirBytesShow)
{
    const QString text = QStringLiteral("相册首页");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"declared gb2312", "<meta charset=\"gb2312\">" + encodeLocalText(text)},
        {"declared in http-equiv",
         "<meta http-equiv=Content-Type content=\"text/html; charset=GBK\">" + encodeLocalText(text)},
        {"declared utf-8", "<meta charset=utf-8>" + text.toUtf8()},
        {"undeclared utf-8", text.toUtf8()},
        {"undeclared code page", encodeLocalText(text)},
        {"utf-8 mark", "\xEF\xBB\xBF" + text.toUtf8()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(WebView::decodePage(c.bytes).contains(text)) << c.name;
}

TEST(WebView, LocalPageIsFoundWithoutRegardToCaseAndItsLinksAreFollowed)
{
    ScopedScriptedServices services;
    QTemporaryDir dir;
    writeFile(dir.filePath("Web/Index.HTM"),
              "<p>one</p><a href=\"two.htm\">next</a> <a href=\"mailto:me@example.com\">mail</a>");
    writeFile(dir.filePath("Web/two.htm"), "<p>two</p>");

    WebView view;
    view.navigate(QDir::toNativeSeparators(dir.path()) + "\\web\\index.htm");
    EXPECT_TRUE(view.toPlainText().contains("one"));

    emit view.anchorClicked(QUrl("mailto:me@example.com"));
    EXPECT_EQ(services->callsOf("shellOpen").size(), 1);
    EXPECT_EQ(services->callsOf("shellOpen").first().args.value(0), "mailto:me@example.com");

    emit view.anchorClicked(QUrl("two.htm"));
    EXPECT_TRUE(view.toPlainText().contains("two"));
    EXPECT_EQ(view.location(), QUrl::fromLocalFile(dir.filePath("Web/two.htm")));

    view.navigate(QString());
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_TRUE(view.location().isEmpty());
}

TEST(WebView, MissingPageShowsANoteInsteadOfFailing)
{
    QTemporaryDir dir;
    WebView view;
    view.navigate(dir.filePath("none.htm"));
    EXPECT_TRUE(view.toPlainText().startsWith("无法显示网页"));
}

// The network's own reasons are English; the note gives the reason in the system's language.
TEST(WebView, APageTheNetworkCannotFetchShowsANoteInChinese)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/page.htm").arg(closed.serverPort());
    closed.close();

    WebView view;
    view.navigate(url);
    const QString prefix = QStringLiteral("无法打开网页 %1：").arg(url);
    QDeadlineTimer deadline(20000);
    while (!view.toPlainText().startsWith(prefix) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(view.toPlainText().startsWith(prefix)) << view.toPlainText().toStdString();
    const QString reason = view.toPlainText().mid(prefix.size());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(reason.contains(QRegularExpression("[A-Za-z]"))) << reason.toStdString();
}

}  // namespace
