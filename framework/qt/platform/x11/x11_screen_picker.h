// Picking on X11: the pointer and keyboard are grabbed and the pixels are read from the root
// window, so every window on the screen counts, the program's own included.
#pragma once

#include <optional>

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include "picker/screen_picker.h"

struct xcb_connection_t;

namespace fw {

class Loupe;

class X11ScreenPicker final : public QObject, public ScreenPicker
{
public:
    // The connection is the toolkit's own, which outlives every window.
    X11ScreenPicker(QWidget& dialog, xcb_connection_t* connection);
    // A pick still running ends here, its grabs released, without a word to anybody.
    ~X11ScreenPicker() override;

    [[nodiscard]] bool available() const override { return true; }
    [[nodiscard]] QString unavailableReason() const override { return {}; }
    void start() override;
    void cancel() override;
    [[nodiscard]] bool running() const override { return !m_loupe.isNull(); }
    [[nodiscard]] QString instructions() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pointer
    {
        QPoint at;  // device pixels on the root window
        unsigned int root = 0;
    };
    [[nodiscard]] std::optional<Pointer> pointer() const;
    // Loupe::Span square of device pixels centred on `at`; transparent off the screen.
    [[nodiscard]] QImage pixelsAround(const Pointer& at) const;
    void follow();
    void step(int dx, int dy);
    void pickAtPointer();
    // Ends the pick, saying why: the program reads its own X screen only.
    void leftTheScreen();
    void handleKey(int key, Qt::KeyboardModifiers modifiers);
    // Releases everything the pick holds; the callbacks are the caller's to make.
    void tearDown();
    void finish(std::optional<COLORREF> colour, QString problem = {});

    QWidget& m_dialog;
    xcb_connection_t* m_connection;
    QSize m_rootSize;         // device pixels
    QPointer<Loupe> m_loupe;  // a child of the dialog while a pick runs
    QTimer m_watch;           // whether the pointer is still on this screen, while a pick runs
};

}  // namespace fw
