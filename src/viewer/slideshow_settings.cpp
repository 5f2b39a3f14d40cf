// The slideshow's settings: the picture fit of the transition surface, clearing the previous
// picture, the order and the interval. Each menu change is written to the settings key at once.
#include "model/settings_key.h"
#include "viewer/browser_steps.h"
#include "viewer/tform27.h"

bool applyTransitionFit(TransitionPicture* surface, int fit)
{
    if (fit < 0 || fit > 2)
        return false;
    surface->setStretch(fit != 0);
    surface->setStretchFine(fit == 1);
    return true;
}

bool applySlideshowSpeed(Tform27* browser, int speed)
{
    if (speed < 0 || speed >= int(browser->SlideshowSpeeds.size()))
        return false;
    for (int i = 0; i < int(browser->SlideshowSpeeds.size()); ++i) {
        browser->SlideshowSpeeds[i].mainItem->setChecked(i == speed);
        browser->SlideshowSpeeds[i].slideshowItem->setChecked(i == speed);
    }
    browser->Timer3->setInterval(browser->SlideshowSpeeds[speed].interval);
    browser->Timer4->setInterval(browser->SlideshowSpeeds[speed].interval);
    return true;
}

namespace {

void writeSetting(const QString& name, int value)
{
    SettingsKey key;
    key.writeInteger(name, value);
}

void chooseFit(Tform27* browser, int fit)
{
    applyTransitionFit(browser->PicShow1, fit);
    writeSetting(settingsvalue::Picshow1, fit);
}

// The two "随机" items always agree.
void chooseOrder(MenuItem* clicked, MenuItem* other)
{
    other->setChecked(clicked->checked());
    writeSetting(settingsvalue::Random, clicked->checked() ? 1 : 0);
}

}  // namespace

void Tform27::N14Click()
{
    chooseFit(this, 0);
}

void Tform27::N15Click()
{
    chooseFit(this, 1);
}

void Tform27::N16Click()
{
    chooseFit(this, 2);
}

void Tform27::N20Click()
{
    writeSetting(settingsvalue::Picshow2, N20->checked() ? 1 : 0);
}

void Tform27::N35Click()
{
    chooseOrder(N35, N36);
}

void Tform27::N36Click()
{
    chooseOrder(N36, N35);
}

void Tform27::SpeedItemClick(int speed)
{
    if (applySlideshowSpeed(this, speed))
        writeSetting(settingsvalue::Picshow3, speed);
}
