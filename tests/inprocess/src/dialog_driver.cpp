/*
 * Acts in a modal dialog although DoModal blocks its caller: runModal starts its timers first, and
 * their callbacks run inside the dialog's own event loop. One callback hands the window to `act`,
 * which can use the helpers below to find controls, send keys and read the preview. Typing and
 * pasting both go through focusAll, so they replace what the field held.
 */
#include "ip/dialog_driver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace ip {

namespace {

QWidget& found(QWidget* w, const char* objectName)
{
    if (w == nullptr) {
        throw std::runtime_error(std::string("no control named ") + objectName);
    }
    return *w;
}

}  // namespace

DialogResult runModal(CColorDialog& dialog, const std::function<void(QDialog& window)>& act)
{
    bool acted = false;
    QPointer<QDialog> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || !seen.isNull()) {
            return;
        }
        // Stopped before `act` runs, since `act` may spin the event loop itself and this timer
        // would fire again inside it.
        poll.stop();
        acted = true;
        // A QPointer turns null when its object is deleted, which is how the check after DoModal
        // sees that the dialog is gone.
        seen = window;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        try {
            act(*window);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            window->close();
        }
    });
    poll.start();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the dialog was left open";
            window->close();
        }
    });
    // One minute, counted from just before DoModal.
    guard.start(60000);

    const int code = dialog.DoModal();
    EXPECT_TRUE(acted) << "the dialog never came up as the active modal window";
    EXPECT_TRUE(seen.isNull()) << "the dialog object outlived DoModal";
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->isVisible() && qobject_cast<QDialog*>(w) != nullptr)
            << "a dialog window is left: " << w->objectName().toStdString();
    }
    return {code, dialog.GetColor()};
}

COLORREF previewColour(QWidget& window)
{
    QWidget& preview = child(window, "preview");
    const QImage image = preview.grab().toImage();
    // Three quarters across and halfway down lies in the right half: an 80 by 40 image is read at
    // (60, 20).
    const QRgb c = image.pixel(image.width() * 3 / 4, image.height() / 2);
    return RGB(static_cast<BYTE>(qRed(c)), static_cast<BYTE>(qGreen(c)),
               static_cast<BYTE>(qBlue(c)));
}

QLineEdit& lineEdit(QWidget& window, const char* objectName)
{
    auto* edit = window.findChild<QLineEdit*>(QLatin1String(objectName));
    // Throws on null, so the dereference below is reached only with a control.
    static_cast<void>(found(edit, objectName));
    return *edit;
}

QWidget& child(QWidget& window, const char* objectName)
{
    return found(window.findChild<QWidget*>(QLatin1String(objectName)), objectName);
}

void focusAll(QLineEdit& edit)
{
    edit.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
}

void typeInto(QLineEdit& edit, const QString& text)
{
    focusAll(edit);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // One key per character, emoji included: the test library's own typing knows only Latin-1.
    for (const uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        // Qt's key codes for ASCII letters are those of the capitals, so 'a' (0x61) is sent as
        // Key_A (0x41) while its text stays 'a'. Anything from 0x80 up goes by its text alone.
        const Qt::Key key =
            code < 0x80U ? static_cast<Qt::Key>(QChar(code).toUpper().unicode()) : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QApplication::sendEvent(&edit, &press);
        QApplication::sendEvent(&edit, &release);
    }
}

void pasteInto(QLineEdit& edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    focusAll(edit);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void leave(QLineEdit& edit)
{
    QTest::keyClick(&edit, Qt::Key_Tab);
}

}  // namespace ip
