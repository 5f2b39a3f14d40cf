#pragma once

#include "platform/controls/vcl_control.h"

#include <QHash>
#include <QTextBrowser>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// A small web browser, as the start-up window shows an album's web page: an HTML or text page
// from a local file (a stored, Windows-style or native path) or from a web address, with its
// pictures. Pages in the Chinese code page and in UTF-8 both read right. A link to another page
// is followed inside the control; a link to a file beside the page and a web or e-mail address
// are handed to the desktop through the guard of guarded_open.h; any other link (a whole path, a
// script) is not followed, and the user is told why.
class WebView : public VclControl<QTextBrowser> {
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // Shows the page a path or address names; an empty text leaves the page for a blank one.
    // A page that cannot be read shows a short note in its place.
    void navigate(const QString& target);
    // The page shown: a file or web address, empty while blank.
    QUrl location() const { return location_; }
    // The folder whose documents the page's links open without a question.
    void setLinkFolder(const QString& folder) { linkFolder_ = folder; }

    // The page as text, for a page given by its bytes (the charset the page declares, else
    // UTF-8 when the bytes are valid UTF-8, else the Chinese code page).
    static QString decodePage(const QByteArray& bytes);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    static QUrl urlFor(const QString& target);
    void showPage(const QUrl& url, const QByteArray& bytes);
    void showNote(const QString& text);
    void fetch(const QUrl& url, bool page);
    void fetched(QNetworkReply* reply, bool page);
    void followLink(const QUrl& link);

    QUrl location_;
    QString linkFolder_;
    quint64 generation_ = 0;  // one more at each navigation; late replies of older pages are dropped
    QNetworkAccessManager* network_ = nullptr;
    QHash<QUrl, QByteArray> fetchedResources_;
};
