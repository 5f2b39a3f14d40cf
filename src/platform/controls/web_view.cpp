#include "platform/controls/web_view.h"

#include "platform/core/bounded_read.h"
#include "platform/core/contained_path.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/text_codec.h"
#include "platform/guarded_open.h"
#include "platform/svg_picture.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

bool isWebScheme(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// A picture of a page as the layout takes it: its bytes, or a drawing drawn by the program's own
// reader, which reads nothing the drawing names but pictures of the folder it came from (none
// for one from the network: nativeFile empty).
QVariant pictureResource(const QByteArray& bytes, const QString& nativeFile)
{
    if (!isDrawingBytes(bytes))
        return bytes;
    return drawingOfBytes(bytes, nativeFile);
}

// Files that the control shows itself when a link leads to them; anything else goes to the desktop.
bool isPageFile(const QUrl& url)
{
    static const QStringList pages = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("shtml"),
                                      QStringLiteral("xhtml"), QStringLiteral("txt")};
    return pages.contains(QFileInfo(url.path()).suffix().toLower());
}

bool isChineseCharset(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("gb2312"), QStringLiteral("gbk"),         QStringLiteral("gb18030"),
        QStringLiteral("x-gbk"),  QStringLiteral("euc-cn"),      QStringLiteral("x-euc-cn"),
        QStringLiteral("cp936"),  QStringLiteral("windows-936"), QStringLiteral("ms936")};
    return names.contains(name);
}

// Why a page could not be fetched, in the system's language: the network's own texts are English.
QString networkFailure(const QNetworkReply* reply)
{
    switch (reply->error()) {
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("找不到服务器");
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("服务器拒绝连接");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("服务器断开了连接");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("连接超时");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("无法建立安全连接");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return QStringLiteral("网络不通");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("网页不存在");
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError:
        return QStringLiteral("没有访问权限");
    default:
        break;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        return QStringLiteral("服务器返回错误 %1").arg(status.toInt());
    return QStringLiteral("网络错误（错误号 %1）").arg(int(reply->error()));
}

// The control reads files of its link folder only (any file while none is set): an album's page
// shows no file from elsewhere on the machine.
bool readableFrom(const QString& linkFolder, const QString& file)
{
    return linkFolder.isEmpty() || liesInside(linkFolder, file);
}

}  // namespace

WebView::WebView(QWidget* parent) : VclControl<QTextBrowser>(parent)
{
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    QObject::connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { followLink(link); });
}

WebView::~WebView() = default;

QUrl WebView::urlFor(const QString& target)
{
    const QString text = target.trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(text, QUrl::TolerantMode);
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    return QUrl::fromLocalFile(QFileInfo(nativePath(text)).absoluteFilePath());
}

void WebView::navigate(const QString& target)
{
    ++generation_;
    location_ = urlFor(target);
    if (location_.isEmpty()) {
        clear();
        return;
    }
    if (!location_.isLocalFile()) {
        fetch(location_, true);
        return;
    }
    try {
        const QString file = location_.toLocalFile();
        if (!readableFrom(linkFolder_, file))
            throw PlatformError(QStringLiteral("网页“%1”不在专辑目录内。").arg(file));
        showPage(location_, readFileBytes(file, kTextFileBound));
    } catch (const PlatformError& error) {
        showNote(QStringLiteral("无法显示网页：%1").arg(error.message()));
    }
}

QString WebView::decodePage(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16)(bytes);

    static const QRegularExpression charset(QStringLiteral(R"(charset\s*=\s*["']?\s*([a-z0-9_\-]+))"));
    const QRegularExpressionMatch declared = charset.match(QString::fromLatin1(bytes.left(4096)).toLower());
    if (declared.hasMatch()) {
        const QString name = declared.captured(1);
        if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
            return QString::fromUtf8(bytes);
        if (isChineseCharset(name))
            return decodeLocalText(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? decodeLocalText(bytes) : text;
}

void WebView::showPage(const QUrl& url, const QByteArray& bytes)
{
    const QString text = decodePage(bytes);
    document()->setBaseUrl(url);
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    if (suffix == QLatin1String("txt") || (url.isLocalFile() && !isPageFile(url) && !Qt::mightBeRichText(text)))
        setPlainText(text);
    else
        setHtml(text);
}

void WebView::showNote(const QString& text)
{
    setPlainText(text);
}

QVariant WebView::loadResource(int type, const QUrl& name)
{
    // Pages written on Windows may name their pictures with backslashes.
    QString relative = name.toString();
    if (name.isRelative())
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QUrl url = location_.resolved(QUrl(relative));
    if (url.isLocalFile()) {
        // A page from the net names no file of this machine, and an album's page only its own.
        if (!location_.isLocalFile() || !readableFrom(linkFolder_, url.toLocalFile()))
            return {};
        try {
            if (type == QTextDocument::ImageResource)
                return pictureResource(readFileBytes(url.toLocalFile(), kWholeFileBound), url.toLocalFile());
            return readFileBytes(url.toLocalFile(), kTextFileBound);
        } catch (const PlatformError&) {
            return {};
        }
    }
    if (!isWebScheme(url))
        return {};
    if (const auto found = fetchedResources_.constFind(url); found != fetchedResources_.constEnd())
        return type == QTextDocument::ImageResource ? pictureResource(*found, {}) : *found;
    if (type == QTextDocument::ImageResource || type == QTextDocument::StyleSheetResource)
        fetch(url, false);
    return {};
}

void WebView::fetch(const QUrl& url, bool page)
{
    if (!network_)
        network_ = new QNetworkAccessManager(this);
    if (page)
        showNote(QStringLiteral("正在打开网页 %1 ...").arg(url.toString()));
    QNetworkReply* reply = network_->get(QNetworkRequest(url));
    // A page or a picture is no larger than a file of its kind would be read.
    const qint64 bound = page ? kTextFileBound : kWholeFileBound;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, bound](qint64 received, qint64) {
        if (received > bound)
            reply->abort();
    });
    const quint64 generation = generation_;
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, page, generation] {
        reply->deleteLater();
        if (generation == generation_)
            fetched(reply, page);
    });
}

void WebView::fetched(QNetworkReply* reply, bool page)
{
    if (reply->error() != QNetworkReply::NoError) {
        if (page)
            showNote(
                QStringLiteral("无法打开网页 %1：%2").arg(reply->request().url().toString(), networkFailure(reply)));
        return;
    }
    const QByteArray bytes = reply->readAll();
    if (page) {
        location_ = reply->url();
        showPage(location_, bytes);
        return;
    }
    fetchedResources_.insert(reply->request().url(), bytes);
    // The layout asks for the picture again and now finds it.
    document()->markContentsDirty(0, document()->characterCount());
}

void WebView::followLink(const QUrl& link)
{
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    const QUrl url = location_.resolved(link);
    // A page from the net leads to no file of this machine: the address is judged as any other.
    if (url.isLocalFile() && !location_.isLocalFile()) {
        openGuardedAddress(url.toString());
        return;
    }
    if (isWebScheme(url) || (url.isLocalFile() && isPageFile(url))) {
        navigate(url.isLocalFile() ? url.toLocalFile() : url.toString());
        return;
    }
    // Only a file named from beside the page is one of the page's own; a whole path
    // ("/bin/sh", "file:///…", "\bin\sh") is not one a page that came with an album can mean.
    const QString given = link.toString(QUrl::FullyDecoded);
    if (link.isRelative() && url.isLocalFile() && !given.startsWith(u'/') && !given.startsWith(u'\\')) {
        openGuardedFile(url.toLocalFile(), linkFolder_);
        return;
    }
    openGuardedAddress(link.isRelative() ? given : url.toString());
}
