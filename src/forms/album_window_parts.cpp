#include "forms/album_window_parts.h"

#include <QWidget>

AlbumWindowBackground describeAlbumWindowBackground(QWidget* window)
{
    AlbumWindowBackground parts;
    parts.picture = new Image(window);
    parts.picture->setObjectName(QStringLiteral("Image1"));
    parts.picture->setAlign(Align::Client);
    parts.picture->setCenter(true);

    parts.border = new Shape(window);
    parts.border->setObjectName(QStringLiteral("Shape1"));
    parts.border->setAlign(Align::Client);
    parts.border->setBrushStyle(Shape::Clear);
    parts.border->setPenColor(0xFF0000);  // blue
    parts.border->setPenWidth(3);
    parts.border->setPenMode(Shape::Mask);

    parts.surface = new Image(window);
    parts.surface->setObjectName(QStringLiteral("Image2"));
    parts.surface->setAlign(Align::Client);
    parts.surface->setCenter(true);
    parts.surface->setTransparent(true);
    return parts;
}

SpeedButton* describeAlbumWindowButton(QWidget* window, const QString& name, const QString& hint, const QString& caption)
{
    auto* button = new SpeedButton(window);
    button->setObjectName(name);
    button->setHint(hint);
    button->setCaption(caption);
    button->resize(80, 40);
    FontDef font;
    font.height = -13;
    button->setFont(font);
    button->hide();
    return button;
}
