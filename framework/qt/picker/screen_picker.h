// Picking one pixel's colour from anywhere on the screen. On X11 the program reads the screen
// itself; elsewhere it asks the desktop, through its portal, to run the desktop's own picker.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "fw/types.h"

class QWidget;

namespace fw {

class ScreenPicker
{
public:
    ScreenPicker() = default;
    virtual ~ScreenPicker() = default;
    ScreenPicker(const ScreenPicker&) = delete;
    ScreenPicker& operator=(const ScreenPicker&) = delete;
    ScreenPicker(ScreenPicker&&) = delete;
    ScreenPicker& operator=(ScreenPicker&&) = delete;

    // Whether a pick can start; when not, why, in words for the user. It may change once, soon
    // after the picker is made, when the desktop has answered whether it can pick.
    [[nodiscard]] virtual bool available() const = 0;
    [[nodiscard]] virtual QString unavailableReason() const = 0;
    std::function<void()> availabilityChanged;

    // A pick that starts ends with exactly one of picked or cancelled, each called once the pick
    // is over; neither is called from within start(). Starting while a pick runs, or while none
    // is available, does nothing.
    virtual void start() = 0;
    // Ends a running pick as cancelled; nothing happens if none runs.
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool running() const = 0;
    std::function<void(COLORREF)> picked;
    std::function<void()> cancelled;
    // The colour under the pointer while a pick runs, where the program follows the pointer.
    std::function<void(COLORREF)> hovered;
    // How to pick, in words for the user, where the program itself takes the keys; else empty.
    [[nodiscard]] virtual QString instructions() const { return {}; }
    // Why the last pick ended without a colour when the user did not cancel it, as a sentence
    // for the user; empty after a pick that gave a colour or was cancelled.
    [[nodiscard]] const QString& problem() const { return m_problem; }

protected:
    // Calls picked with the colour, or cancelled without one, `problem` saying why if the user
    // did not cancel.
    void report(std::optional<COLORREF> colour, QString problem = {});

private:
    QString m_problem;
};

// The picker for the platform the program runs on, for a pick started from `dialog`, which must
// outlive it: the program's own on X11 (unless COLOUR_DIALOG_PICKER=portal), the desktop
// portal's elsewhere.
[[nodiscard]] std::unique_ptr<ScreenPicker> makeScreenPicker(QWidget& dialog);

}  // namespace fw
