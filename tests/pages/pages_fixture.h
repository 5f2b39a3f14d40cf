#pragma once

#include "support/app_fixture.h"
#include "support/run_events.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "viewer/tform27.h"

#include "model/page_file.h"
#include "platform/core/ini_file.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

// The main window of an album started in a temporary program folder on "\sys.dat", with the page
// state set as a main element click leaves it. Sounds play in both modes: the start element has
// been pressed and the prompt-sound switch is on.
class PagesTest : public AppTest {
protected:
    using Form = TForm3::ElementForm;
    using Page = TForm3::PageCommand;
    using Item = TForm3::ItemCommand;

    void startAlbum(const QString& keys = {}, bool play = true)
    {
        folder.writeText(
            QStringLiteral("\\sys.dat"),
            QStringLiteral("[sys]\r\nkeep=%1\r\n[wav]\r\ncaption=关闭提示音\r\n").arg(play ? "true" : "false") + keys);
        QDir().mkpath(folder.filePath(QStringLiteral("\\data")));
        start();
        Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
        shared().CanvasIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\sys.dat")));
        Form3->Button11->setCaption(QString());
        Form15->SpeedButton38->setCaption(QStringLiteral("关闭提示音"));
        // A played album has only the button page file object before its first main element
        // click.
        shared().ButtonPageIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\data\\sbutton1.ini")));
        if (!play) {
            shared().PicturePageIni = std::make_unique<IniFile>(
                folder.filePath(QStringLiteral("\\data\\spicture1.ini")));
            shared().TitlePageIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\data\\slabel1.ini")));
        }
    }

    // Writes the page file of main element 1 of the kind ("\data\slabel1.ini").
    void writePageFile(PageKind kind, const QString& text) const { folder.writeText(pageFileName({kind, 1}), text); }

    // What a main element click of the kind leaves: its page file opened at page 1, its family
    // following, the family walked and the last main kind; the other families as given.
    void selectPageSet(PageKind kind) const
    {
        SharedVariables& v = shared();
        auto ini = std::make_unique<IniFile>(folder.filePath(pageFileName({kind, 1})));
        switch (kind) {
        case PageKind::Button:
            v.ButtonPageIni = std::move(ini);
            v.ButtonPage = 1;
            v.PagedButtonKind = QStringLiteral("sbutton");
            break;
        case PageKind::Picture:
            v.PicturePageIni = std::move(ini);
            v.PicturePage = 1;
            v.PagedPictureKind = QStringLiteral("spicture");
            break;
        case PageKind::Title:
            v.TitlePageIni = std::move(ini);
            v.TitlePage = 1;
            v.PagedTitleKind = QStringLiteral("slabel");
            break;
        }
    }
    void walk(PageKind kind) const
    {
        Form3->Edit1->setText(kind == PageKind::Button ? QStringLiteral("button") : QString());
        Form3->Edit7->setText(kind == PageKind::Picture ? QStringLiteral("pic") : QString());
        Form3->Edit8->setText(kind == PageKind::Title ? QStringLiteral("label") : QString());
        Form3->Edit5->setText(pageKindName(kind));
        Form3->Edit2->setText(QStringLiteral("0"));
    }

    IniFile& ini() const { return openedIni(shared().CanvasIni); }

    // A picture file of one colour; the kind follows the extension.
    void writePicture(const QString& stored, const QColor& colour, QSize size = {8, 8}) const
    {
        QDir().mkpath(QFileInfo(folder.filePath(stored)).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder.filePath(stored)));
    }
    static QColor colourOf(const Picture& picture)
    {
        const QImage image = picture.image();
        return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
    }

    // The sound files played, by file name.
    QStringList sounds() const
    {
        QStringList names;
        for (const auto& call : services->callsOf(QStringLiteral("media.play")))
            names << QFileInfo(QString(call.args.value(0)).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        return names;
    }
    // Gives the section a click sound "<section>.wav".
    void giveSound(const QString& section) const
    {
        const QString stored = QStringLiteral("\\sound\\%1.wav").arg(section);
        folder.writeText(stored, QStringLiteral("RIFF"));
        ini().writeString(section, QStringLiteral("sound"), stored);
    }

    static QString indicator() { return Form3->Labels[45]->caption(); }

    static void landPagePictures() { ASSERT_TRUE(pagePicturesLanded()); }
};
