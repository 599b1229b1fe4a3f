#include "fw/colour_dialog.h"

#include <memory>
#include <new>

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QScreen>
#include <QThread>

#include "dialog/colour_dialog_window.h"
#include "fw/wnd.h"
#include "startup/complaint.h"
#include "window/modal_keys.h"
#include "window/native_window.h"
#include "window/placement.h"

namespace {

enum class Standing
{
    Owned,  // by the dialog's parent window, if it has one
    Alone
};

// IDOK with the accepted colour in `result`, IDCANCEL, or -1 where the dialog could not be built.
int runModal(const CColorDialog& dialog, Standing standing, COLORREF& result)
{
    // Widgets need the widget application, on its own thread.
    const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        return IDCANCEL;
    }
    const CWnd* parent = dialog.m_pParentWnd;
    QWidget* owner = standing == Standing::Owned && parent != nullptr && parent->m_hWnd != nullptr
                         ? &parent->m_hWnd->widget()
                         : nullptr;

    fw::colour::DialogState state(dialog.m_initial, dialog.m_flags,
                                  fw::colour::processCustomColours());
    std::unique_ptr<fw::ColourDialogWindow> window;
    try {
        // Parented to the owner, the dialog is transient for it.
        window = std::make_unique<fw::ColourDialogWindow>(state, owner);
        if (standing == Standing::Alone) {
            // A dialog without an owner would still be a transient of the program's other
            // windows for the desktop, and left out of its list of windows.
            window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
            // The screen the user is working on: the pointer's.
            if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
                window->setScreen(screen);
            }
        }
        fw::placeCentredOver(*window, owner);
    } catch (const std::bad_alloc&) {
        // What was built is gone with the window; the owner lives on, as after a cancel.
        fw::complain(QStringLiteral("cannot open the colour dialog: out of memory"));
        return -1;
    }
    const QPointer<QDialog> alive(window.get());
    const fw::ModalKeyRouting keys;
    const int code = window->exec();
    if (alive.isNull()) {
        // The owner was destroyed while the dialog was up, and took the dialog with it.
        static_cast<void>(window.release());
        return IDCANCEL;
    }
    window.reset();
    if (code != QDialog::Accepted) {
        return IDCANCEL;
    }
    result = state.current();
    return IDOK;
}

}  // namespace

int CColorDialog::DoModal()
{
    return runModal(*this, Standing::Owned, m_result);
}

int fw::runAlone(CColorDialog& dialog)
{
    return runModal(dialog, Standing::Alone, dialog.m_result);
}
