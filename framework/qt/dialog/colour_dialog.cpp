#include "fw/colour_dialog.h"

#include <memory>

#include <QApplication>
#include <QPointer>
#include <QThread>

#include "dialog/colour_dialog_window.h"
#include "fw/wnd.h"
#include "window/native_window.h"
#include "window/placement.h"

int CColorDialog::DoModal()
{
    // Widgets need the widget application, on its own thread.
    const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        return IDCANCEL;
    }
    QWidget* owner = m_pParentWnd != nullptr && m_pParentWnd->m_hWnd != nullptr
                         ? &m_pParentWnd->m_hWnd->widget()
                         : nullptr;

    fw::colour::DialogState state(m_initial, m_flags, fw::colour::processCustomColours());
    // Parented to the owner, the dialog is transient for it.
    auto window = std::make_unique<fw::ColourDialogWindow>(state, owner);
    const QPointer<QDialog> alive(window.get());
    fw::placeCentredOver(*window, owner);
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
    m_result = state.current();
    return IDOK;
}
