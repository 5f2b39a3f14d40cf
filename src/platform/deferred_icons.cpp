/*
 * Installs a proxy style whose standardIcon hands out an icon engine that fetches the base style's
 * icon only when it is first painted, measured or changed. Every engine call goes through icon(),
 * which reads once and keeps the result. isNull answers without reading. deferStandardIcons
 * installs the proxy once.
 */
#include "platform/deferred_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace {

class DeferredIconStyle;

// An icon that asks the underlying style for the standard icon when it is first needed.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Not read yet, a standard icon counts as one: asking must not read it.
    bool isNull() override { return read_ && icon_.isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    // A clone copies read_ and icon_, so a clone made after the first read does not read again.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // read_ is set even when the style is gone, so a vanished style leaves an empty icon for good
    // rather than trying again.
    QIcon& icon()
    {
        if (!read_) {
            read_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    // QPointer becomes null if the base style is destroyed, so a late first read finds no style
    // instead of a dangling one.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool read_ = false;
    QIcon icon_;
};

// The application's own style, with its standard icons deferred.
class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption*, const QWidget*) const override
    {
        return QIcon(new DeferredStandardIcon(baseStyle(), which));
    }
};

}  // namespace

void deferStandardIcons()
{
    // The check keeps repeated calls from wrapping a deferring style in another.
    if (!dynamic_cast<DeferredIconStyle*>(QApplication::style()))
        QApplication::setStyle(new DeferredIconStyle);
}
