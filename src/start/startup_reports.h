#pragma once

#include <QList>
#include <QString>

// What the start-up or the close could not do, told to the user once the handler has done all
// it can: a box that waited in the middle of it would let the start-up window's timers run on a
// half-prepared start.
class StartupReports {
public:
    void error(const QString& text) { items_.append({true, text}); }
    void message(const QString& text) { items_.append({false, text}); }
    // An error that several steps of one handler may meet is told once.
    void errorOnce(const QString& text)
    {
        if (!items_.contains(Item{true, text}))
            error(text);
    }
    // Shows each report in turn (errors in the platform's error box) and forgets them.
    void tell();

private:
    struct Item {
        bool error;
        QString text;

        friend bool operator==(const Item&, const Item&) = default;
    };
    QList<Item> items_;
};

// The reports of the handler that is running.
StartupReports& startupReports();
