#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "backend.h"
#include "platform/platform.h"
#include "window/frame_units.h"
#include "window/native_window.h"

namespace {

Qt::WindowFlags frameFlags(DWORD style)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if ((style & WS_SYSMENU) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((style & WS_MINIMIZEBOX) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if ((style & WS_MAXIMIZEBOX) != 0) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

QWidget* widgetOf(CWnd* wnd)
{
    return wnd != nullptr && wnd->m_hWnd != nullptr ? &wnd->m_hWnd->widget() : nullptr;
}

}  // namespace

// --- CWnd ---

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = widgetOf(this);
    if (widget == nullptr) {
        return FALSE;
    }
    const BOOL wasVisible = widget->isVisible() ? TRUE : FALSE;
    if (!widget->isWindow()) {
        widget->setVisible(nCmdShow != SW_HIDE);
        return wasVisible;
    }
    switch (nCmdShow) {
        case SW_HIDE:
            widget->hide();
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            widget->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            widget->showMaximized();
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWDEFAULT:
            widget->showNormal();
            break;
        case SW_SHOWNOACTIVATE:
        case SW_SHOWNA:
            widget->setAttribute(Qt::WA_ShowWithoutActivating);
            widget->show();
            break;
        default:
            widget->show();
            break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd != nullptr && m_hWnd->widget().isVisible() ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (rect == nullptr) {
        return;
    }
    *rect = RECT{};
    if (m_hWnd != nullptr) {
        const QWidget& widget = m_hWnd->widget();
        *rect = RECT{0, 0, widget.width(), widget.height()};
    }
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (rect == nullptr) {
        return;
    }
    *rect = RECT{};
    if (m_hWnd != nullptr) {
        const QWidget& widget = m_hWnd->widget();
        const QRect r = widget.isWindow() ? widget.frameGeometry()
                                          : QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
        *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
}

CString CWnd::GetWindowText() const
{
    if (m_hWnd == nullptr) {
        return {};
    }
    const QWidget& widget = m_hWnd->widget();
    if (const auto* button = dynamic_cast<const QAbstractButton*>(&widget)) {
        return {button->text().toStdString()};
    }
    return {widget.windowTitle().toStdString()};
}

void CWnd::Invalidate(BOOL bErase)
{
    if (m_hWnd != nullptr) {
        m_hWnd->invalidate(bErase != FALSE);
    }
}

void CWnd::UpdateWindow()
{
    if (m_hWnd != nullptr) {
        m_hWnd->widget().repaint();
    }
}

// --- CFrameWnd ---

BOOL CFrameWnd::Create(LPCTSTR /*lpszClassName*/, LPCTSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, LPCTSTR /*lpszMenuName*/,
                       DWORD /*dwExStyle*/, CCreateContext* /*pContext*/)
{
    if (m_hWnd != nullptr || QGuiApplication::instance() == nullptr) {
        return FALSE;
    }
    // Owned by this object from here on, through m_hWnd: destroy() or abandon() disposes of it.
    auto* frame = new fw::FrameWidget(  // NOLINT(cppcoreguidelines-owning-memory): see above
        *this, widgetOf(pParentWnd), frameFlags(dwStyle));
    m_hWnd = frame;
    frame->setWindowTitle(QString::fromUtf8(lpszWindowName != nullptr ? lpszWindowName : ""));

    const CRect outer(rect);
    if (outer.left != CW_USEDEFAULT) {
        // The rectangle is the outer one, title bar and borders included.
        const QRect r(static_cast<int>(outer.left), static_cast<int>(outer.top),
                      static_cast<int>(outer.Width()), static_cast<int>(outer.Height()));
        const QMargins m = fw::Platform::current().frameMarginsBeforeMap(frame->windowFlags());
        frame->setGeometry(fw::clientInFrame(r, m, fw::scaleAt(r.center())));
        if (m.isNull()) {
            frame->keepOuterSize(r.size());
        }
    }
    if ((dwStyle & WS_THICKFRAME) == 0) {
        frame->setFixedSize(frame->size());
    }
    if ((dwStyle & WS_VISIBLE) != 0) {
        frame->show();
    }
    return TRUE;
}

// --- CButton ---

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID)
{
    QWidget* parent = widgetOf(pParentWnd);
    if (m_hWnd != nullptr || parent == nullptr || (dwStyle & WS_CHILD) == 0) {
        return FALSE;
    }
    // A child widget: its parent owns it, and abandon()/destroy() keep the two in step.
    auto* button = new fw::ButtonWidget(  // NOLINT(cppcoreguidelines-owning-memory): see above
        *this, QString::fromUtf8(lpszCaption != nullptr ? lpszCaption : ""), parent);
    m_hWnd = button;
    button->setControlId(nID);
    const CRect r(rect);
    button->setGeometry(static_cast<int>(r.left), static_cast<int>(r.top),
                        static_cast<int>(r.Width()), static_cast<int>(r.Height()));
    button->setDefault((dwStyle & 0x0FU) == BS_DEFPUSHBUTTON);
    button->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

// --- What the core asks of a window ---

namespace fw::backend {

void destroyWindow(HWND window)
{
    window->destroy();
}

void abandonWindow(HWND window)
{
    window->abandon();
}

bool eraseBackground(HWND window, HDC dc)
{
    // The window class's background: the desktop's colour for window contents.
    const QWidget& widget = window->widget();
    dc->painter().fillRect(widget.rect(), widget.palette().color(QPalette::Base));
    return true;
}

}  // namespace fw::backend
