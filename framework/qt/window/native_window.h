// The native side of a window: a Qt widget that turns the toolkit's events into messages for
// its CWnd, and the drawing target that painting hands to a CDC.
#pragma once

#include <optional>

#include <QPushButton>
#include <QRect>
#include <QWidget>

#include "fw/dc.h"
#include "fw/wnd.h"

class QPainter;

namespace fw {

class PaintSurface
{
public:
    PaintSurface(QPainter& painter, QRect whole) noexcept : m_painter(painter), m_whole(whole) {}
    [[nodiscard]] QPainter& painter() const noexcept { return m_painter; }

    // A fill of one colour over the whole window is the colour the window is painted; the last
    // such fill of a paint counts.
    void noteFill(const QRect& area, COLORREF colour) noexcept
    {
        if (area.contains(m_whole)) {
            m_wholeFill = colour;
        }
    }
    [[nodiscard]] std::optional<COLORREF> wholeFill() const noexcept { return m_wholeFill; }

private:
    QPainter& m_painter;
    QRect m_whole;
    std::optional<COLORREF> m_wholeFill;
};

class NativeWindow
{
public:
    NativeWindow(CWnd& owner, QWidget& self) noexcept : m_owner(&owner), m_widget(&self) {}
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    NativeWindow(NativeWindow&&) = delete;
    NativeWindow& operator=(NativeWindow&&) = delete;
    virtual ~NativeWindow();

    [[nodiscard]] QWidget& widget() noexcept { return *m_widget; }
    [[nodiscard]] const QWidget& widget() const noexcept { return *m_widget; }
    [[nodiscard]] static NativeWindow* from(QWidget* widget) noexcept;
    [[nodiscard]] CWnd* owner() const noexcept { return m_owner; }

    // Delivers a message to the owner; a detached window drops it.
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Destroys this window and its children: each owner gets WM_DESTROY and WM_NCDESTROY and is
    // detached, and the widgets go once control is back in the loop (the toolkit may still be
    // inside one of their event handlers).
    void destroy();
    // Forgets the owner and disposes of the widgets without telling anyone: the owner is being
    // destructed.
    void abandon();

    void invalidate(bool erase);
    HDC beginPaint(PAINTSTRUCT& ps);

    void setControlId(UINT id) noexcept { m_controlId = id; }
    [[nodiscard]] UINT controlId() const noexcept { return m_controlId; }

protected:
    void handlePaint(const QRect& area);
    void handleClose();

private:
    void destroyTree();
    void detachTree();

    CWnd* m_owner;
    QWidget* m_widget;
    UINT m_controlId = 0;
    bool m_destroying = false;
    PaintSurface* m_activePaint = nullptr;
    QRect m_paintArea;
    bool m_erasePending = false;
    bool m_updateRequested = false;
};

class FrameWidget final : public QWidget, public NativeWindow
{
public:
    FrameWidget(CWnd& owner, QWidget* parent, Qt::WindowFlags flags);

    // The outer size the window was created with, title bar and borders included, for when the
    // decorations' size becomes known only once the window is shown (the toolkit's own, drawn
    // client-side on Wayland): the first show then fits the client area to it.
    void keepOuterSize(QSize outer) { m_outerSize = outer; }
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Gives the keyboard to the modal dialog that blocks this window.
    void handBackKeyboard();

    std::optional<QSize> m_outerSize;
};

class ButtonWidget final : public QPushButton, public NativeWindow
{
public:
    ButtonWidget(CWnd& owner, const QString& caption, QWidget* parent);
};

}  // namespace fw
