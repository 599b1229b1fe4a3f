// The colour dialog's window, built from plain widgets over the dialog's model. The model's
// current colour is the only one there is: every control shows it and OK returns it.
//
// Its controls carry object names, so tests and tools can find them: "basicColours" and
// "customColours" (the grids; their swatches are children), "defineButton", "okButton",
// "cancelButton", and in the part the define button opens, "editor" holding "hueSatField",
// "lumBar", "preview", "hueEdit", "satEdit", "lumEdit", "redEdit", "greenEdit", "blueEdit",
// "colourText", "pickButton" and "addButton".
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDialog>

#include "fw/dialog_state.h"
#include "picker/screen_picker.h"

class QBoxLayout;
class QPushButton;

namespace fw {

class Announcer;
class ColourEdit;
class ExpandButton;
class ColourPreview;
class HueSatField;
class LumBar;
class SwatchGrid;

class ColourDialogWindow final : public QDialog
{
public:
    using PickerFactory = std::function<std::unique_ptr<ScreenPicker>(QWidget& dialog)>;

    // The state must outlive the window. "Pick from Screen" picks with what `makePicker` makes.
    ColourDialogWindow(colour::DialogState& state, QWidget* owner,
                       const PickerFactory& makePicker = makeScreenPicker);
    ~ColourDialogWindow() override;
    ColourDialogWindow(const ColourDialogWindow&) = delete;
    ColourDialogWindow& operator=(const ColourDialogWindow&) = delete;
    ColourDialogWindow(ColourDialogWindow&&) = delete;
    ColourDialogWindow& operator=(ColourDialogWindow&&) = delete;

    // A value still being typed counts: it is taken first, however OK was reached.
    void accept() override;
    // A pick still running ends first, changing nothing.
    void done(int result) override;

private:
    void buildBasicPart(QBoxLayout& column);
    void buildEditor();
    void connectEditor();

    // Shows the model everywhere, except in the field the user is typing in.
    void refresh(const ColourEdit* typing = nullptr);
    // Puts what the user typed into the state, then shows the state in every field. Every way
    // editing ends comes here: a field left, Enter, Add and OK.
    // False when the colour's text is refused: it stays, marked, for the user to put right.
    bool takeTypedText();
    void expand();
    void connectPicker(const PickerFactory& makePicker);
    void pickFromScreen();
    // The pick button's text, state and tooltip for where the picker stands.
    void showPicker();

    [[nodiscard]] ColourEdit& edit(colour::Field field) const;

    colour::DialogState& m_state;
    // Children of this window; the toolkit owns them.
    SwatchGrid* m_basic = nullptr;
    SwatchGrid* m_custom = nullptr;
    ExpandButton* m_define = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QWidget* m_editor = nullptr;
    HueSatField* m_field = nullptr;
    LumBar* m_bar = nullptr;
    ColourPreview* m_preview = nullptr;
    std::array<ColourEdit*, 6> m_edits{};  // in the order of colour::Field
    ColourEdit* m_text = nullptr;
    QPushButton* m_pick = nullptr;
    QPushButton* m_add = nullptr;
    std::unique_ptr<ScreenPicker> m_picker;
    Announcer* m_announcer = nullptr;
    // The numeric field being typed in, and the state before its first key.
    const ColourEdit* m_typingIn = nullptr;
    colour::DialogState m_beforeTyping;
};

}  // namespace fw
