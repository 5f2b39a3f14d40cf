#pragma once

#include "platform/controls/vcl_control.h"

#include <QKeyEvent>

// A window of the system. Every window lives for the whole run and is only shown and hidden.
// Left, Top, Width and Height are the window's own; its handlers run guarded.
class Form : public VclControl<QWidget> {
public:
    enum BorderStyle { BorderNone, BorderSingle, BorderSizeable, BorderDialog, BorderToolWindow, BorderSizeToolWin };
    enum FormStyle { Normal, StayOnTop };
    enum WindowState { StateNormal, StateMinimized, StateMaximized };
    enum CloseAction { CloseNone, CloseHide, CloseFree, CloseMinimize };

    explicit Form(const QString& name, const QString& caption);

    // A window's place is read and set as the place of its client area, both ways, so that a
    // position stored at the close and set at the next start lands where it was whatever frame
    // the desktop draws round the window (and before it is shown, when the frame is unknown).
    int left() const { return geometry().x(); }
    int top() const { return geometry().y(); }
    void setLeft(int v) { moveTo(v, top()); }
    void setTop(int v) { moveTo(left(), v); }
    void moveTo(int l, int t) { setGeometry(l, t, QWidget::width(), QWidget::height()); }
    void setBounds(int l, int t, int w, int h)
    {
        setGeometry(l, t, qMax(0, w), qMax(0, h));
        layoutAlignedChildren(this);
    }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& text) { setWindowTitle(text); }

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    FormStyle formStyle() const { return formStyle_; }
    void setFormStyle(FormStyle style);
    // Without a taskbar button (a tool window to the desktop).
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool on);
    // Below the program's other windows whatever the user clicks: a click on it never brings it
    // over them.
    bool keptAtBottom() const { return keptAtBottom_; }
    void setKeptAtBottom(bool on);
    WindowState windowState() const;
    void setWindowState(WindowState state);

    int color() const { return color_; }
    void setColor(int c);
    int clientWidth() const { return QWidget::width(); }
    int clientHeight() const { return QWidget::height(); }
    void setClientWidth(int w) { setWidth(w); }
    void setClientHeight(int h) { setHeight(h); }

    // 0 .. 255; 255 is opaque, so 255 also stands for alpha blending switched off.
    int alphaBlendValue() const { return alpha_; }
    void setAlphaBlendValue(int alpha);

    // The window's region: only the pixels inside it show and take the mouse; elsewhere the
    // desktop shows through. An empty region leaves nothing of the window to see.
    void setWindowRegion(const QRegion& region);
    // The union of the rectangles of the window's visible direct child controls (the controls on
    // a panel count through the panel): the region that cuts the window down to its controls.
    QRegion visibleControlsRegion() const;
    // The whole window again, whatever size it takes later.
    void restoreWindowRegion();

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // Shows the window in front; also used when the system shows an already visible window.
    void showForm();
    void hideForm() { hide(); }
    // Closes the window as the user's close does: asks onCloseQuery, runs onClose and hides the
    // window (the program's main window ends the program instead).
    void closeForm();
    // Makes the window the active one and runs its activation handler, as the system does when
    // a window comes to the front; the handler also runs on the desktop's activation.
    void activateForm();

    // A played album can keep every window of the program off the taskbar.
    static void setTaskbarButtonsHidden(bool hidden);
    static bool taskbarButtonsHidden() { return taskbarButtonsHidden_; }

    // The program's main window: closing it ends the program.
    static void setMainForm(Form* form) { mainForm_ = form; }
    static Form* mainForm() { return mainForm_; }
    // The window whose activation ran last.
    static Form* activeForm() { return activeForm_; }
    static void resetActiveForm() { activeForm_ = nullptr; }

    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void(bool& canClose)> onCloseQuery;
    std::function<void(CloseAction& action)> onClose;
    std::function<void(QChar& key)> onKeyPress;
    std::function<void(int& key, ShiftState shift)> onKeyDown;
    std::function<void(int& key, ShiftState shift)> onKeyUp;
    std::function<void()> onResize;

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyWindowFlags();
    void runActivation();

    BorderStyle borderStyle_ = BorderSizeable;
    FormStyle formStyle_ = Normal;
    bool showInTaskbar_ = true;
    bool keptAtBottom_ = false;
    int color_;
    int alpha_ = 255;
    bool keyPreview_ = false;
    bool closing_ = false;

    static Form* mainForm_;
    static bool taskbarButtonsHidden_;
    static Form* activeForm_;
};
