#pragma once

#include <QShowEvent>
#include <QWidget>

// The message and input boxes of the program wear the program's own caption bar and close box
// instead of the desktop's frame: some desktops give every framed dialog buttons to minimise and
// maximise it, whatever the dialog asks for, and a question has nothing to minimise. They stay
// above every window of the program, also above those that stay on top and those that come up
// while a box is open (the start-up window may end beneath a report of the start).
void dressAsSystemBox(QWidget* box);

// Puts a box in the middle of the window it belongs to (its parent), as far as that window stands
// on the screen, or in the middle of the screen when the window stands mostly off it (parked
// above the screen, slid aside); never partly off the screen.
void placeOverOwner(QWidget* box);

// A dialog dressed as a system box, placed over its owner once it knows its size.
template <class Dialog>
class SystemBox : public Dialog {
public:
    explicit SystemBox(QWidget* owner) : Dialog(owner) { dressAsSystemBox(this); }

protected:
    void showEvent(QShowEvent* event) override
    {
        Dialog::showEvent(event);
        placeOverOwner(this);
    }
};
