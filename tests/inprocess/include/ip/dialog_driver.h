// Runs a colour dialog in-process and acts in it from inside its own loop, as a user would.
#pragma once

#include <functional>

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "fw/colour_dialog.h"

namespace ip {

struct DialogResult
{
    int code = 0;
    COLORREF colour = 0;
};

// Opens `dialog` modally and runs `act` on its window once it is up and active; `act` must end
// it. Afterwards the dialog must be gone, window and object. A dialog still open after a
// generous while fails the test and is closed, so a broken case never hangs; so does an
// exception out of `act`, which must not unwind through the toolkit's loop.
DialogResult runModal(CColorDialog& dialog, const std::function<void(QDialog& window)>& act);

// The "new" half of the dialog's preview, as painted.
[[nodiscard]] COLORREF previewColour(QWidget& window);

// Throw std::runtime_error when the dialog has no such control.
[[nodiscard]] QLineEdit& lineEdit(QWidget& window, const char* objectName);
[[nodiscard]] QWidget& child(QWidget& window, const char* objectName);

// Gives a field the focus with everything in it selected, as a click and Ctrl+A would.
void focusAll(QLineEdit& edit);
// Keys typed into an emptied field, one by one; the field refuses what it cannot take.
void typeInto(QLineEdit& edit, const QString& text);
// `text` pasted from the clipboard over the whole of the field's contents.
void pasteInto(QLineEdit& edit, const QString& text);
// Tab away, which ends editing and hands the text to the dialog.
void leave(QLineEdit& edit);

}  // namespace ip
