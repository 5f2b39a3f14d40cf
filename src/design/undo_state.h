#pragma once

#include <QObject>

// What the designer's Undo and Redo can do. The undo copy and the undo and redo themselves set
// it; the designer's menu items follow it, so that no command below the designer reaches into
// the designer's window.
class UndoState : public QObject {
    Q_OBJECT
public:
    static UndoState& instance();

    // Announces what undo and redo can do now; every set is announced, also one that repeats the
    // last, so that every follower shows the state just set, whatever it showed before.
    void set(bool canUndo, bool canRedo);

signals:
    void changed(bool canUndo, bool canRedo);
};
