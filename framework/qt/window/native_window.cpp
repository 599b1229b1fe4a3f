#include "window/native_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include "accessibility/colour_accessibility.h"
#include "accessibility/spoken_colour.h"
#include "platform/platform.h"

namespace fw {

namespace {

// The toolkit holds back a blocked window's mouse and keyboard, but a click made for the user
// (by an assistive tool's action, say) still reaches its buttons.
bool blockedByModal(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* window = widget.window();
    if (modal == nullptr || modal == window || !modal->isVisible()) {
        return false;
    }
    bool ownsModal = false;  // the modal window stands on this one, directly or further up
    bool ownedByModal = false;
    for (const QWidget* w = modal->parentWidget(); w != nullptr; w = w->parentWidget()) {
        ownsModal = ownsModal || w->window() == window;
    }
    for (const QWidget* w = window->parentWidget(); w != nullptr; w = w->parentWidget()) {
        ownedByModal = ownedByModal || w->window() == modal;
    }
    return modal->windowModality() == Qt::ApplicationModal ? !ownedByModal : ownsModal;
}

}  // namespace

NativeWindow::~NativeWindow()
{
    // The toolkit may take a widget away on its own (at shutdown, say); the owner must not
    // keep a dangling handle.
    if (m_owner != nullptr && m_owner->m_hWnd == this) {
        m_owner->m_hWnd = nullptr;
    }
}

NativeWindow* NativeWindow::from(QWidget* widget) noexcept
{
    return widget != nullptr ? dynamic_cast<NativeWindow*>(widget) : nullptr;
}

LRESULT NativeWindow::send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_owner != nullptr ? m_owner->SendMessage(message, wParam, lParam) : 0;
}

void NativeWindow::destroy()
{
    if (m_destroying) {
        return;
    }
    QWidget& root = widget();
    root.hide();
    destroyTree();
    root.deleteLater();
}

void NativeWindow::destroyTree()
{
    m_destroying = true;
    send(WM_DESTROY);
    for (QWidget* child : widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (NativeWindow* native = from(child); native != nullptr && !native->m_destroying) {
            native->destroyTree();
        }
    }
    // The owner detaches itself here and may delete itself.
    send(WM_NCDESTROY);
    m_owner = nullptr;
}

void NativeWindow::abandon()
{
    QWidget& root = widget();
    root.hide();
    detachTree();
    root.deleteLater();
}

void NativeWindow::detachTree()
{
    m_destroying = true;
    for (QWidget* child : widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (NativeWindow* native = from(child); native != nullptr) {
            native->detachTree();
        }
    }
    if (m_owner != nullptr && m_owner->m_hWnd == this) {
        m_owner->m_hWnd = nullptr;
    }
    m_owner = nullptr;
}

void NativeWindow::invalidate(bool erase)
{
    m_erasePending = m_erasePending || erase;
    m_updateRequested = true;
    widget().update();
}

HDC NativeWindow::beginPaint(PAINTSTRUCT& ps)
{
    ps = PAINTSTRUCT{};
    if (m_activePaint == nullptr) {
        return nullptr;
    }
    ps.hdc = m_activePaint;
    ps.rcPaint = RECT{m_paintArea.left(), m_paintArea.top(), m_paintArea.right() + 1,
                      m_paintArea.bottom() + 1};
    // The toolkit's own repaints (first show, resizes, lost contents) always erase; a repaint
    // asked for only with Invalidate(FALSE) does not.
    const bool erase = m_erasePending || !m_updateRequested;
    m_erasePending = false;
    m_updateRequested = false;
    if (erase) {
        ps.fErase = send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps.hdc)) == 0 ? TRUE : FALSE;
    }
    return ps.hdc;
}

void NativeWindow::handlePaint(const QRect& area)
{
    QPainter painter(&widget());
    PaintSurface surface(painter, widget().rect());
    m_activePaint = &surface;
    m_paintArea = area;
    send(WM_PAINT);
    m_activePaint = nullptr;
    // A screen reader cannot see the pixels: a window painted in one colour says which.
    if (const auto fill = surface.wholeFill(); fill && widget().isWindow()) {
        const QString spoken = spokenColour(*fill);
        if (spoken != widget().accessibleDescription()) {
            widget().setAccessibleDescription(spoken);
        }
    }
}

void NativeWindow::handleClose()
{
    send(WM_CLOSE);
}

FrameWidget::FrameWidget(CWnd& owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), NativeWindow(owner, *this)
{
    // Before a screen reader first asks for this window: it is a frame to it.
    installColourAccessibility();
    // Every pixel is painted through WM_ERASEBKGND and WM_PAINT; the toolkit fills nothing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void FrameWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible || !m_outerSize || windowState() != Qt::WindowNoState) {
        return;
    }
    const QSize outer = *std::exchange(m_outerSize, std::nullopt);
    const QWindow* native = windowHandle();
    const QMargins m = native != nullptr ? native->frameMargins() : QMargins();
    const QSize client(std::max(1, outer.width() - m.left() - m.right()),
                       std::max(1, outer.height() - m.top() - m.bottom()));
    if (client == size()) {
        return;
    }
    if (minimumSize() == maximumSize()) {
        setFixedSize(client);
    } else {
        resize(client);
    }
}

void FrameWidget::paintEvent(QPaintEvent* event)
{
    handlePaint(event->rect());
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    // Whether and how the window goes is the close message's handler's business. A window that
    // a modal dialog blocks hears no close request until the dialog is gone: the toolkit drops
    // the window system's on X11, but on Wayland (Qt 6.4) the compositor's reaches the window.
    event->ignore();
    if (!blockedByModal(*this)) {
        handleClose();
    }
}

void FrameWidget::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        for (auto* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void FrameWidget::changeEvent(QEvent* event)
{
    // Clicked while a modal dialog blocks it, the window would take the keyboard the dialog
    // needs; it goes back to the dialog, the one window the user can work with. The request
    // waits until the toolkit is done with the click: on Wayland it asks the compositor to
    // activate this window itself as well, and the last request wins.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QMetaObject::invokeMethod(
            this, [this] { handBackKeyboard(); }, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

void FrameWidget::handBackKeyboard()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this || !modal->isVisible()) {
        return;
    }
    Platform::current().handBackKeyboard(*this, *modal);
    // Whether or not the window system grants it, the dialog is the window the keys are for
    // (ModalKeyRouting sends them on to it), and its shortcuts and mnemonics count only in the
    // active window.
    QApplication::setActiveWindow(modal);
}

ButtonWidget::ButtonWidget(CWnd& owner, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), NativeWindow(owner, *this)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (blockedByModal(*this)) {
            return;
        }
        if (NativeWindow* target = from(parentWidget())) {
            target->send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(controlId()), BN_CLICKED),
                         reinterpret_cast<LPARAM>(static_cast<NativeWindow*>(this)));
        }
    });
}

}  // namespace fw
