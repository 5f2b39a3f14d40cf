#include "platform/controls/form.h"

#include "platform/vcl_color.h"
#include "platform/x11_window_hints.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

Form* Form::mainForm_ = nullptr;
Form* Form::activeForm_ = nullptr;
bool Form::taskbarButtonsHidden_ = false;

void Form::setTaskbarButtonsHidden(bool hidden)
{
    taskbarButtonsHidden_ = hidden;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<Form*>(w))
            form->applyWindowFlags();
    }
}

Form::Form(const QString& name, const QString& caption) : VclControl<QWidget>(nullptr), color_(vclcolors::BtnFace)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    applyWindowFlags();
}

void Form::setBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    applyWindowFlags();
}

void Form::setFormStyle(FormStyle style)
{
    formStyle_ = style;
    applyWindowFlags();
}

void Form::setShowInTaskbar(bool on)
{
    showInTaskbar_ = on;
    applyWindowFlags();
}

void Form::setKeptAtBottom(bool on)
{
    keptAtBottom_ = on;
    applyWindowFlags();
}

void Form::applyWindowFlags()
{
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
    case BorderNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case BorderSingle:
        flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case BorderSizeable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                 | Qt::WindowCloseButtonHint;
        break;
    case BorderDialog:
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case BorderToolWindow:
    case BorderSizeToolWin:
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    }
    if (formStyle_ == StayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (keptAtBottom_)
        flags |= Qt::WindowStaysOnBottomHint;
    // A tool window has no taskbar button and stays above the window it belongs to.
    if (!showInTaskbar_ || taskbarButtonsHidden_)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
    const QRect place = geometry();
    setWindowFlags(flags);
    setGeometry(place);
    if (wasVisible)
        show();
}

Form::WindowState Form::windowState() const
{
    const Qt::WindowStates s = QWidget::windowState();
    if (s & Qt::WindowMinimized)
        return StateMinimized;
    if (s & Qt::WindowMaximized)
        return StateMaximized;
    return StateNormal;
}

void Form::setWindowState(WindowState state)
{
    switch (state) {
    case StateNormal:
        QWidget::setWindowState(Qt::WindowNoState);
        break;
    case StateMinimized:
        QWidget::setWindowState(Qt::WindowMinimized);
        break;
    case StateMaximized:
        // The window covers the screen also where no window manager maximises it, and while
        // it is hidden.
        if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        QWidget::setWindowState(Qt::WindowMaximized);
        break;
    }
}

void Form::setColor(int c)
{
    color_ = c;
    update();
}

void Form::setAlphaBlendValue(int alpha)
{
    alpha_ = qBound(0, alpha, 255);
    setWindowOpacity(alpha_ / 255.0);
}

void Form::setWindowRegion(const QRegion& region)
{
    // Qt takes an empty mask for no mask at all; a region beside the window shows none of it.
    setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}

QRegion Form::visibleControlsRegion() const
{
    QRegion region;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden())
            region += child->geometry();
    }
    return region;
}

void Form::restoreWindowRegion()
{
    clearMask();
}

void Form::setVisible(bool visible)
{
    // A window hidden and shown again within one command (a dialog's opener hides the designer,
    // its OK shows it) must not be lost on the way through the window manager.
    if (visible != isVisible())
        awaitWindowManager(windowHandle(), visible);
    VclControl<QWidget>::setVisible(visible);
}

void Form::showForm()
{
    show();
    raise();
}

void Form::closeForm()
{
    close();
}

void Form::activateForm()
{
    if (!isVisible())
        return;
    raise();
    // A window that takes no keyboard focus is never the desktop's active window.
    if (!windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        activateWindow();
    runActivation();
}

void Form::runActivation()
{
    // As the system's windows do, a window runs its activation when it becomes the program's
    // active window, not again while it stays so (the desktop's focus changes in between).
    if (activeForm_ == this)
        return;
    Form* previous = activeForm_;
    activeForm_ = this;
    if (previous && previous->onDeactivate)
        runGuarded(previous->onDeactivate);
    if (onActivate)
        runGuarded(onActivate);
}

void Form::changeEvent(QEvent* event)
{
    // The desktop may report a window active after the program has hidden it (its focus change
    // arrives late); a hidden window is never the active one and runs no activation then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        runActivation();
    VclControl<QWidget>::changeEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    VclControl<QWidget>::showEvent(event);
    if (onShow && !event->spontaneous())
        runGuarded(onShow);
}

void Form::hideEvent(QHideEvent* event)
{
    VclControl<QWidget>::hideEvent(event);
    if (!event->spontaneous()) {
        if (activeForm_ == this)
            activeForm_ = nullptr;
        if (onHide)
            runGuarded(onHide);
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (closing_)
        return;
    bool canClose = true;
    if (onCloseQuery)
        runGuarded([&] { onCloseQuery(canClose); });
    if (!canClose)
        return;
    CloseAction action = this == mainForm_ ? CloseFree : CloseHide;
    if (onClose)
        runGuarded([&] { onClose(action); });
    switch (action) {
    case CloseNone:
        return;
    case CloseMinimize:
        setWindowState(StateMinimized);
        return;
    case CloseHide:
    case CloseFree:
        break;
    }
    closing_ = true;
    hide();
    closing_ = false;
    // exit, not quit: quit asks every window to close first, and these windows are only ever
    // hidden, so a quit would be refused.
    if (this == mainForm_)
        QApplication::exit(0);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    if (onKeyDown)
        runGuarded([&] { onKeyDown(key, shiftStateOf(event->modifiers(), Qt::NoButton)); });
    const QString text = event->text();
    if (onKeyPress && key != 0 && text.size() == 1) {
        QChar c = text.at(0);
        runGuarded([&] { onKeyPress(c); });
    }
    event->accept();
}

void Form::keyReleaseEvent(QKeyEvent* event)
{
    int key = event->key();
    if (onKeyUp)
        runGuarded([&] { onKeyUp(key, shiftStateOf(event->modifiers(), Qt::NoButton)); });
    event->accept();
}

void Form::resizeEvent(QResizeEvent* event)
{
    VclControl<QWidget>::resizeEvent(event);
    layoutAlignedChildren(this);
    if (onResize)
        runGuarded(onResize);
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), vclColor(color_));
}
