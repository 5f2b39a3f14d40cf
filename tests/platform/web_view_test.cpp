/*
 * Tests the WebView control. decodePage recovers a page's text from any declared or detectable
 * charset. navigate finds local pages whatever their case, and follows or hands off their links.
 * The view shows a note when a page cannot be read or fetched. loadResource serves a page only
 * files inside its link folder. Scripted services record shell calls and messages so hand-offs can
 * be counted, and local TCP servers give a page that cannot be fetched and one that comes from the
 * net.
 */
#include "platform/controls/web_view.h"
#include "platform/core/text_codec.h"
#include "support/hostile_files.h"
#include "support/picture_kinds.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Missing parent folders are made first so nested paths such as "Web/Index.HTM" can be written
// into a fresh temporary folder. A failed ASSERT here returns only from this helper, not from the
// calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each case carries the same four characters in a different way: the charset is named in a meta
// tag or in an http-equiv content type, or is undeclared with UTF-8 or code-page bytes, or is
// marked by a UTF-8 byte-order mark.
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
    // The file is written as "Web/Index.HTM" but asked for as "\web\index.htm" with native
    // separators, so the lookup must ignore case and accept backslashes.
    writeFile(dir.filePath("Web/Index.HTM"),
              "<p>one</p><a href=\"two.htm\">next</a> <a href=\"mailto:me@example.com\">mail</a>");
    writeFile(dir.filePath("Web/two.htm"), "<p>two</p>");

    WebView view;
    view.navigate(QDir::toNativeSeparators(dir.path()) + "\\web\\index.htm");
    EXPECT_TRUE(view.toPlainText().contains("one"));

    // A mailto link is not loaded; it goes to shellOpen exactly once, with the full address as the
    // first argument.
    emit view.anchorClicked(QUrl("mailto:me@example.com"));
    EXPECT_EQ(services->callsOf("shellOpen").size(), 1);
    EXPECT_EQ(services->callsOf("shellOpen").first().args.value(0), "mailto:me@example.com");

    // A relative link resolves against the current page's folder, and the location keeps the
    // folder's on-disk case "Web".
    emit view.anchorClicked(QUrl("two.htm"));
    EXPECT_TRUE(view.toPlainText().contains("two"));
    EXPECT_EQ(view.location(), QUrl::fromLocalFile(dir.filePath("Web/two.htm")));

    // Navigating to an empty string clears both the shown text and the location.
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
    // The server only reserves a free port and is closed at once, so the fetch meets a refused
    // connection.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/page.htm").arg(closed.serverPort());
    closed.close();

    WebView view;
    view.navigate(url);
    // The note is a fixed lead, the URL and a full-width colon; whatever follows is the reason.
    const QString prefix = QStringLiteral("无法打开网页 %1：").arg(url);
    QDeadlineTimer deadline(20000);
    // The fetch ends asynchronously, so events are pumped in 50 ms slices for up to 20 seconds
    // until the note appears.
    while (!view.toPlainText().startsWith(prefix) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(view.toPlainText().startsWith(prefix)) << view.toPlainText().toStdString();
    const QString reason = view.toPlainText().mid(prefix.size());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(reason.contains(QRegularExpression("[A-Za-z]"))) << reason.toStdString();
}

// The control's resources as the layout asks for them.
class ProbeView : public WebView {
public:
    using WebView::loadResource;
};

// An album's page shows files of the album only; a page from the net shows and opens nothing of
// this machine; a pipe in the album holds nothing up.
TEST(WebView, PagesReadFilesOfTheAlbumOnlyAndAPageFromTheNetNone)
{
    ScopedScriptedServices services;
    QTemporaryDir album;
    QTemporaryDir elsewhere;
    writeFile(album.filePath("web/index.htm"), "<p>album</p>");
    writeFile(album.filePath("web/pic.png"), "inside");
    writeFile(elsewhere.filePath("secret.png"), "outside");
    // Beside a plain picture, the album holds a pipe and a link whose target is the file in the
    // other folder.
    hostile::pipe(album.filePath("web/pipe.png"));
    hostile::link(elsewhere.filePath("secret.png"), album.filePath("web/linked.png"));

    ProbeView view;
    // The link folder is the album root against which loadResource judges every file it is asked
    // for.
    view.setLinkFolder(album.path());
    view.navigate(album.filePath("web/index.htm"));
    ASSERT_TRUE(view.toPlainText().contains("album"));
    const auto image = [&](const QString& name) {
        return view.loadResource(QTextDocument::ImageResource, QUrl(name)).toByteArray();
    };
    // A relative name reads from the page's folder, while an absolute file URL outside the album
    // and an in-album link pointing outside both give empty bytes.
    EXPECT_EQ(image("pic.png"), "inside");
    EXPECT_EQ(image(QUrl::fromLocalFile(elsewhere.filePath("secret.png")).toString()), "");
    EXPECT_EQ(image("linked.png"), "") << "a link out of the album";
    {
        // Reading the pipe must return empty bytes at once; fired() being set means the view
        // waited on it.
        const hostile::PipeWatch watch(album.filePath("web/pipe.png"), 5000);
        EXPECT_EQ(image("pipe.png"), "");
        EXPECT_FALSE(watch.fired()) << "the page waited on a pipe";
    }
    // Navigating straight to a file outside the album must not show its bytes.
    view.navigate(elsewhere.filePath("secret.png"));
    EXPECT_FALSE(view.toPlainText().contains("outside"));

    // A page from the net.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The served page names the album's own picture by a file URL.
    const QByteArray page = "<p>from the net</p><img src=\""
                            + QUrl::fromLocalFile(album.filePath("web/pic.png")).toEncoded() + "\">";
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The reply is sent once the request arrives, as an HTTP/1.0 response with an exact
        // Content-Length, and then the socket disconnects.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, page] {
            socket->readAll();
            socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                          + QByteArray::number(page.size()) + "\r\n\r\n" + page);
            socket->disconnectFromHost();
        });
    });
    view.navigate(QStringLiteral("http://127.0.0.1:%1/index.htm").arg(server.serverPort()));
    QDeadlineTimer deadline(20000);
    while (!view.toPlainText().contains("from the net") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(view.toPlainText().contains("from the net")) << view.toPlainText().toStdString();
    // For a page from the net, even the album picture it names is refused.
    EXPECT_EQ(image(QUrl::fromLocalFile(album.filePath("web/pic.png")).toString()), "");
    // Records are cleared so the counts below cover only the clicked link.
    services->clear();
    // A local file link on a net page is neither loaded nor handed to shellOpen; exactly one
    // message is shown instead.
    emit view.anchorClicked(QUrl::fromLocalFile(album.filePath("web/index.htm")));
    EXPECT_TRUE(view.toPlainText().contains("from the net")) << "no local page is opened";
    EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
    EXPECT_EQ(services->messages().size(), 1);
}

// A drawing on an album's page is drawn as the program's other pictures are: with the album's
// pictures it names, without a file outside the album, and without waiting on a pipe.
TEST(WebView, ADrawingOnAPageShowsOnlyPicturesOfTheAlbum)
{
    ScopedScriptedServices services;
    QTemporaryDir album;
    QTemporaryDir elsewhere;
    // Builds the bytes of a 4 by 4 PNG of one colour.
    const auto png = [](QRgb colour) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        return picturekinds::written(image, "png");
    };
    writeFile(album.filePath("web/index.htm"), "<p>album</p><img src=\"drawing.svg\">");
    writeFile(album.filePath("web/blue.png"), png(qRgb(0, 0, 255)));
    writeFile(elsewhere.filePath("secret.png"), png(qRgb(255, 0, 0)));
    hostile::pipe(album.filePath("web/pipe.png"));
    // The 20 by 10 drawing lays blue.png on its left half, the outside file on its right half and
    // pipe.png across the whole.
    writeFile(album.filePath("web/drawing.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
              "<image width=\"10\" height=\"10\" href=\"blue.png\"/><image x=\"10\" width=\"10\" height=\"10\" href=\""
                  + QFile::encodeName(elsewhere.filePath("secret.png"))
                  + "\"/><image width=\"20\" height=\"10\" href=\"pipe.png\"/></svg>");

    ProbeView view;
    view.setLinkFolder(album.path());
    // The watch starts before navigate, so any wait on the pipe during loading counts too.
    const hostile::PipeWatch watch(album.filePath("web/pipe.png"), 5000);
    view.navigate(album.filePath("web/index.htm"));
    const QImage drawing = view.loadResource(QTextDocument::ImageResource, QUrl("drawing.svg")).value<QImage>();
    EXPECT_FALSE(watch.fired()) << "the page waited on a pipe";
    ASSERT_EQ(drawing.size(), QSize(20, 10));
    // The left half is blue only if the pipe drew nothing over it; the right half stays fully
    // transparent because the outside picture is not drawn.
    EXPECT_EQ(drawing.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(drawing.pixel(15, 5)), 0) << "a file outside the album";
}

}  // namespace
