#pragma once

#include <QList>

#include <functional>

class QWidget;

// The looks a set of controls were given when their window was built: place and size, caption
// or text, font, colours, picture or glyph, cursor and the switches of their kind. Given back,
// they undo whatever a design or an interface file changed since, so that the next interface
// applied starts from the window description. Speed buttons, labels, images, shapes, panels and
// memos are kept; other controls are passed over.
class DescribedLooks {
public:
    DescribedLooks();
    ~DescribedLooks();
    DescribedLooks(const DescribedLooks&) = delete;
    DescribedLooks& operator=(const DescribedLooks&) = delete;

    // Takes the looks the controls have now. A control whose caption is state rather than look
    // (a switch) is captured with keepCaption: giving back its look leaves its caption.
    void capture(const QList<QWidget*>& controls, bool keepCaption = false);
    // Gives every captured control its look back; visibility and enabling are not looks.
    void restore() const;

private:
    QList<std::function<void()>> restores_;
};
