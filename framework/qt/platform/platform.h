// What differs between the window systems the toolkit runs on. The platform is chosen once, after
// the toolkit has started, and nothing outside this folder asks which one it is.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace fw {

class EarlyStart;
class ScreenPicker;

class Platform : public QObject
{
    Q_OBJECT

public:
    // Before the toolkit starts: readies every platform it may choose, and begins what the one it
    // will most likely choose can answer beside the toolkit's own start.
    [[nodiscard]] static std::unique_ptr<EarlyStart> prepare(
        std::span<const std::string> toolkitArgs);
    // Once the toolkit has started: the platform it runs on, taking over what prepare() began.
    // Owned by the application object.
    static Platform& choose(std::unique_ptr<EarlyStart> early);
    // The platform chosen, chosen now if it was not yet (under an application object that did
    // not go through the start, a test's).
    [[nodiscard]] static Platform& current();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    Platform(Platform&&) = delete;
    Platform& operator=(Platform&&) = delete;
    ~Platform() override;

    // The frame the window manager will put around a top-level window with these flags, asked
    // for before the window is mapped so that it maps at its final place and size. In device
    // pixels; empty when unknown.
    [[nodiscard]] virtual QMargins frameMarginsBeforeMap(Qt::WindowFlags flags) const = 0;
    // Where the pointer is now, in device pixels of the top-level window that holds `widget`;
    // empty where the toolkit's own positions keep the fraction.
    [[nodiscard]] virtual std::optional<QPoint> pointerInWindow(const QWidget& widget) const = 0;
    // Whether the screen shows its colours as they are, not from a palette.
    [[nodiscard]] virtual bool trueColourScreen() const = 0;
    // The picker for a pick started from `dialog`, which must outlive it.
    [[nodiscard]] virtual std::unique_ptr<ScreenPicker> makeScreenPicker(QWidget& dialog) const = 0;
    // Whether the toolkit draws a top-level window's decorations itself, as `shown`, a window of
    // the program's already on the screen, shows.
    [[nodiscard]] virtual bool toolkitDrawsDecorations(const QWidget* shown) const = 0;
    // How the desktop portal is told which window its own dialogs stand on; empty for none.
    [[nodiscard]] virtual QString portalParent(QWidget& window) const = 0;

    // Gives the keyboard back to `modal` after a click on `blocked`, a window it blocks.
    virtual void handBackKeyboard(QWidget& blocked, QWidget& modal) = 0;
    // Returns once `window`, which draws nothing more, can hide for good.
    virtual void awaitLastFrame(QWidget& window) = 0;
    // Sends the requests made so far (the main window's map), so that the window system works on
    // them while the program goes on.
    virtual void flush() = 0;
    // Waits for what prepare() began and the run still needs before its loop.
    virtual void finishStart() = 0;
    // Ends the run with `code` once the program's own windows are gone; returns the exit code
    // where the process may end by returning from main().
    virtual int endRun(int code) = 0;

protected:
    Platform();
};

}  // namespace fw
