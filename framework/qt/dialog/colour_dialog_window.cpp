#include "dialog/colour_dialog_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "accessibility/announcer.h"
#include "accessibility/colour_accessibility.h"
#include "accessibility/spoken_colour.h"
#include "dialog/colour_edit.h"
#include "dialog/colour_preview.h"
#include "dialog/expand_button.h"
#include "dialog/field_validator.h"
#include "dialog/hue_sat_field.h"
#include "dialog/lum_bar.h"
#include "dialog/spoken_button.h"
#include "dialog/swatch.h"
#include "dialog/swatch_grid.h"
#include "dialog/title_bar.h"
#include "fw/colour_text.h"
#include "platform/platform.h"
#include "translations/dialog_text.h"
#include "window/frame_units.h"

namespace fw {

namespace {

using colour::Field;

// Told in the button's tooltip; the mnemonic is the button's own.
const QKeySequence PickShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_P);

// The toolkit deletes a child with its parent, and a layout with the layout it was added to:
// these two hand over everything the window is made of.
template <typename T, typename Parent, typename... Args>
T* addChild(Parent* parent, Args&&... args)
{
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the parent owns it
    return new T(std::forward<Args>(args)..., parent);
}

template <typename T>
T* addLayoutTo(QBoxLayout& outer)
{
    auto* layout = new T();  // NOLINT(cppcoreguidelines-owning-memory): set on its widget below
    outer.addLayout(layout);
    return layout;
}

struct FieldText
{
    Field field;
    const char* label;
    const char* accessibleName;
    const char* objectName;
};

// In the order of colour::Field, which is also the Tab order.
constexpr std::array<FieldText, 6> FieldTexts{{
    {Field::Hue, QT_TRANSLATE_NOOP("ColourDialog", "&Hue:"),
     QT_TRANSLATE_NOOP("ColourDialog", "Hue"), "hueEdit"},
    {Field::Sat, QT_TRANSLATE_NOOP("ColourDialog", "&Sat:"),
     QT_TRANSLATE_NOOP("ColourDialog", "Saturation"), "satEdit"},
    {Field::Lum, QT_TRANSLATE_NOOP("ColourDialog", "&Lum:"),
     QT_TRANSLATE_NOOP("ColourDialog", "Luminance"), "lumEdit"},
    {Field::Red, QT_TRANSLATE_NOOP("ColourDialog", "&Red:"),
     QT_TRANSLATE_NOOP("ColourDialog", "Red"), "redEdit"},
    {Field::Green, QT_TRANSLATE_NOOP("ColourDialog", "&Green:"),
     QT_TRANSLATE_NOOP("ColourDialog", "Green"), "greenEdit"},
    {Field::Blue, QT_TRANSLATE_NOOP("ColourDialog", "Bl&ue:"),
     QT_TRANSLATE_NOOP("ColourDialog", "Blue"), "blueEdit"},
}};

// Every text of the dialog is in one context, so that its translator sees them together.
QString translated(const char* text)
{
    return DialogText::tr(text);
}

QString customName(int index, COLORREF colour)
{
    return DialogText::tr("custom colour %1, %2").arg(index + 1).arg(spokenColour(colour));
}

QPushButton* makeButton(const QString& text, const QString& name, const char* objectName,
                        QWidget* parent)
{
    auto* button = addChild<SpokenButton>(parent, text, name);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QLabel* makeLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    // A screen reader says a field's label and its name together when they differ: "Sat:
    // Saturation". The label's short text is for the eye. Named before its text is set, the
    // label is announced once.
    auto* label = addChild<QLabel>(parent);
    label->setAccessibleName(buddy->accessibleName());
    label->setText(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

ColourDialogWindow::ColourDialogWindow(colour::DialogState& state, QWidget* owner,
                                       const PickerFactory& makePicker)
    : QDialog(owner), m_state(state), m_announcer(addChild<Announcer>(this)), m_beforeTyping(state)
{
    installColourAccessibility();
    setObjectName(QStringLiteral("colourDialog"));
    setWindowTitle(DialogText::tr("Colour"));
    setAccessibleName(windowTitle());
    // A fixed size and a close box: nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (Platform::current().toolkitDrawsDecorations(owner)) {
        // The toolkit's own decorations (Qt 6.4 on Wayland) offer minimise and maximise
        // whatever the flags say; the dialog brings a title bar of its own instead. The toolkit
        // keeps a window with a title, a menu or a close box framed, so those hints go.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the dialog, its parent, owns it.
        new TitleBar(*this);
    }
    // Blocks its owner only; the toolkit keeps repainting the owner underneath.
    setWindowModality(Qt::WindowModal);

    auto* columns = addChild<QHBoxLayout>(this);
    // The dialog is as big as its contents, and grows when the editor opens.
    columns->setSizeConstraint(QLayout::SetFixedSize);
    auto* basicColumn = addLayoutTo<QVBoxLayout>(*columns);
    // Made in Tab order: the window's focus chain is the order its children were made in.
    buildBasicPart(*basicColumn);
    buildEditor();
    columns->addWidget(m_editor, 0, Qt::AlignTop);
    connectEditor();
    connectPicker(makePicker);

    const auto& basic = colour::basicColours();
    for (int i = 0; i < colour::BasicCount; ++i) {
        const COLORREF c = basic[static_cast<std::size_t>(i)];
        m_basic->setColour(i, c, spokenColour(c));
    }
    refresh();
    m_editor->setVisible(m_state.expanded());
    m_define->setEnabled(m_state.canExpand());
    m_define->setExpanded(m_state.expanded());

    // Focus starts on the selected swatch. With none selected, Enter must still give the colour
    // the dialog opened with, so it starts on OK.
    const colour::Selection selection = m_state.selection();
    if (selection.kind == colour::Selection::Basic) {
        m_basic->tabStop().setFocus();
    } else if (selection.kind == colour::Selection::Custom) {
        m_custom->tabStop().setFocus();
    } else {
        m_ok->setFocus();
    }
}

ColourDialogWindow::~ColourDialogWindow()
{
    // A running pick ends while what it reports to is still there.
    m_picker.reset();
    // The children outlive this part of the window: nothing of theirs may call back into it.
    m_basic->picked = nullptr;
    m_custom->picked = nullptr;
    m_field->picked = nullptr;
    m_bar->picked = nullptr;
    m_basic->atEdge = nullptr;
    m_custom->atEdge = nullptr;
    for (ColourEdit* e : m_edits) {
        e->finished = nullptr;
        e->stepped = nullptr;
    }
    m_text->finished = nullptr;
}

void ColourDialogWindow::buildBasicPart(QBoxLayout& column)
{
    m_basic = addChild<SwatchGrid>(this, colour::BasicRows, colour::BasicColumns);
    m_basic->setObjectName(QStringLiteral("basicColours"));
    m_basic->setAccessibleName(DialogText::tr("Basic colours"));
    m_custom = addChild<SwatchGrid>(this, colour::CustomCount / colour::BasicColumns,
                                    colour::BasicColumns);
    m_custom->setObjectName(QStringLiteral("customColours"));
    m_custom->setAccessibleName(DialogText::tr("Custom colours"));

    m_define = addChild<ExpandButton>(this, DialogText::tr("&Define Custom Colours >>"),
                                      DialogText::tr("Define Custom Colours"));
    m_define->setObjectName(QStringLiteral("defineButton"));
    m_ok = makeButton(DialogText::tr("OK"), DialogText::tr("OK"), "okButton", this);
    m_ok->setDefault(true);
    m_cancel = makeButton(DialogText::tr("Cancel"), DialogText::tr("Cancel"), "cancelButton", this);

    column.addWidget(makeLabel(DialogText::tr("&Basic colours:"), m_basic, this));
    // Where a language's define button is wider than the grids, they stay under their labels.
    column.addWidget(m_basic, 0, Qt::AlignLeft);
    column.addSpacing(6);
    column.addWidget(makeLabel(DialogText::tr("&Custom colours:"), m_custom, this));
    column.addWidget(m_custom, 0, Qt::AlignLeft);
    column.addStretch(1);
    column.addSpacing(6);
    column.addWidget(m_define);
    auto* buttons = addLayoutTo<QHBoxLayout>(column);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    m_basic->picked = [this](int index) {
        m_state.selectBasic(index);
        refresh();
    };
    m_custom->picked = [this](int index) {
        m_state.selectCustom(index);
        refresh();
    };
    // At a grid's edge an arrow key changes nothing, which a listener cannot tell from a key
    // that was lost.
    const auto edge = [this] {
        m_announcer->say(QCoreApplication::translate("ColourDialog", "Edge of the grid"));
    };
    m_basic->atEdge = edge;
    m_custom->atEdge = edge;
    connect(m_define, &QPushButton::clicked, this, [this] { expand(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ColourDialogWindow::buildEditor()
{
    m_editor = addChild<QWidget>(this);
    m_editor->setObjectName(QStringLiteral("editor"));
    auto* rows = addChild<QVBoxLayout>(m_editor);
    rows->setContentsMargins(0, 0, 0, 0);

    auto* picking = addLayoutTo<QHBoxLayout>(*rows);
    m_field = addChild<HueSatField>(m_editor);
    m_field->setObjectName(QStringLiteral("hueSatField"));
    m_field->setAccessibleName(DialogText::tr("Hue and saturation field"));
    m_field->setToolTip(DialogText::tr("Hue across, saturation up"));
    m_bar = addChild<LumBar>(m_editor);
    m_bar->setObjectName(QStringLiteral("lumBar"));
    m_bar->setAccessibleName(DialogText::tr("Luminance bar"));
    picking->setSpacing(2);
    picking->addWidget(m_field);
    picking->addWidget(m_bar);

    auto* lower = addLayoutTo<QHBoxLayout>(*rows);
    auto* previewColumn = addLayoutTo<QGridLayout>(*lower);
    m_preview = addChild<ColourPreview>(m_editor);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(DialogText::tr("Preview"));
    m_preview->setToolTip(DialogText::tr("The colour the dialog opened with, and the new one"));
    previewColumn->setVerticalSpacing(2);
    previewColumn->addWidget(m_preview, 0, 0, 1, 2);
    auto* original = addChild<QLabel>(m_editor, DialogText::tr("Original"));
    auto* fresh = addChild<QLabel>(m_editor, DialogText::tr("New"));
    previewColumn->addWidget(original, 1, 0, Qt::AlignHCenter);
    previewColumn->addWidget(fresh, 1, 1, Qt::AlignHCenter);
    // Each label under its half: the halves are as wide as the longer label, in any language
    // and font, and the preview widens with them.
    const int labelWidth = std::max(original->sizeHint().width(), fresh->sizeHint().width());
    previewColumn->setColumnMinimumWidth(0, labelWidth);
    previewColumn->setColumnMinimumWidth(1, labelWidth);
    previewColumn->setRowStretch(2, 1);
    lower->addSpacing(8);

    auto* fields = addLayoutTo<QGridLayout>(*lower);
    for (std::size_t i = 0; i < FieldTexts.size(); ++i) {
        const FieldText& text = FieldTexts[i];
        auto* e = addChild<ColourEdit>(m_editor);
        e->setObjectName(QLatin1String(text.objectName));
        e->setAccessibleName(translated(text.accessibleName));
        const int max = colour::fieldMax(text.field);
        e->setValidator(addChild<FieldValidator>(e, max));
        e->setMaximum(max);
        e->setAlignment(Qt::AlignRight);
        e->setWidthInDigits(4);
        e->setToolTip(DialogText::tr("0 to %1").arg(max));
        m_edits[i] = e;
        // Hue, Sat and Lum in the first pair of columns, the channels in the second.
        const int row = static_cast<int>(i % 3);
        const int column = static_cast<int>(i / 3) * 2;
        fields->addWidget(makeLabel(translated(text.label), e, m_editor), row, column,
                          Qt::AlignRight);
        fields->addWidget(e, row, column + 1);
    }
    m_text = addChild<ColourEdit>(m_editor);
    m_text->setObjectName(QStringLiteral("colourText"));
    m_text->setAccessibleName(DialogText::tr("Colour as hex or name"));
    m_text->setToolTip(DialogText::tr("#RRGGBB, #RGB or a colour name such as teal"));
    m_text->setMaxLength(64);
    fields->addWidget(makeLabel(DialogText::tr("He&x:"), m_text, m_editor), 3, 0, Qt::AlignRight);
    fields->addWidget(m_text, 3, 1, 1, 3);
    lower->addStretch(1);

    m_pick = makeButton(DialogText::tr("&Pick from Screen"), DialogText::tr("Pick from Screen"),
                        "pickButton", m_editor);
    rows->addWidget(m_pick);
    m_add = makeButton(DialogText::tr("&Add to Custom Colours"),
                       DialogText::tr("Add to Custom Colours"), "addButton", m_editor);
    rows->addWidget(m_add);
}

void ColourDialogWindow::connectEditor()
{
    m_field->picked = [this](int hue, int sat) {
        m_state.setHueSat(hue, sat);
        refresh();
    };
    m_bar->picked = [this](int lum) {
        m_state.setLum(lum);
        refresh();
    };
    for (std::size_t i = 0; i < FieldTexts.size(); ++i) {
        const Field field = FieldTexts[i].field;
        ColourEdit* e = m_edits[i];
        // What is typed shows in the preview at once, so the preview is always what OK gives.
        connect(e, &QLineEdit::textEdited, this, [this, field, e](const QString& text) {
            if (m_typingIn != e) {
                m_typingIn = e;
                m_beforeTyping = m_state;
            }
            if (m_state.setField(field, text.toStdString())) {
                refresh(e);
            } else {
                // Text that is no whole number ("1,5" on the way) means the value in force before
                // it, not what its first digits made.
                m_state = m_beforeTyping;
                refresh(e);
            }
        });
        e->finished = [this] { takeTypedText(); };
        e->stepped = [this, field](int delta) {
            m_typingIn = nullptr;
            const int value =
                std::clamp(m_state.fieldValue(field) + delta, 0, colour::fieldMax(field));
            m_state.setField(field, std::to_string(value));
            refresh();
        };
    }
    // The text applies only when editing ends: on the way to "#123456" it passes "#123", a
    // colour of its own, which must not stay in force if what follows is refused.
    m_text->finished = [this] { takeTypedText(); };
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (takeTypedText()) {
            const int slot = m_state.addToCustom();
            refresh();
            m_announcer->say(
                QCoreApplication::translate("ColourDialog", "Custom colour %1 is now %2")
                    .arg(slot + 1)
                    .arg(spokenColour(m_state.current())));
        }
    });
}

void ColourDialogWindow::connectPicker(const PickerFactory& makePicker)
{
    m_picker = makePicker(*this);
    m_picker->picked = [this](COLORREF colour) {
        // As a typed colour is taken.
        m_state.setRgb(colour);
        refresh();
        showPicker();
        // Enter then accepts the picked colour: a swatch or button that had the focus as the
        // pick began would take the key for itself.
        m_ok->setFocus(Qt::OtherFocusReason);
        m_announcer->say(
            QCoreApplication::translate("ColourDialog", "Picked %1").arg(spokenColour(colour)));
    };
    m_picker->cancelled = [this] {
        showPicker();
        // A pick that failed says why, not that the user cancelled it.
        const QString& problem = m_picker->problem();
        m_announcer->say(problem.isEmpty()
                             ? QCoreApplication::translate("ColourDialog", "Picking cancelled")
                             : problem);
    };
    m_picker->hovered = [this](COLORREF colour) {
        m_announcer->sayWhenSettled(spokenColour(colour));
    };
    m_picker->availabilityChanged = [this] { showPicker(); };
    connect(m_pick, &QPushButton::clicked, this, [this] { pickFromScreen(); });
    auto* shortcut = addChild<QShortcut>(this, PickShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (m_pick->isVisible() && m_pick->isEnabled()) {
            pickFromScreen();
        }
    });
    showPicker();
}

void ColourDialogWindow::pickFromScreen()
{
    if (m_picker->running()) {
        m_picker->cancel();
        return;
    }
    // What is being typed is taken first, so that the picked colour is the one left in force.
    takeTypedText();
    m_picker->start();
    showPicker();
    if (m_picker->running()) {
        if (const QString how = m_picker->instructions(); !how.isEmpty()) {
            m_announcer->say(how);
        }
    }
}

void ColourDialogWindow::showPicker()
{
    const bool running = m_picker->running();
    m_pick->setText(running ? DialogText::tr("Cancel &Picking")
                            : DialogText::tr("&Pick from Screen"));
    m_pick->setEnabled(running || m_picker->available());
    QString why;
    if (running) {
        // A desktop's own picker takes every key and click while it runs: only its Esc reaches
        // it. The button is for a picker that has gone without an answer.
        why = DialogText::tr(
            "Press Esc to cancel the pick. If the picker has gone without an answer, press this "
            "button to stop waiting");
    } else if (m_picker->available()) {
        why = DialogText::tr("Pick a colour from anywhere on the screen (%1)")
                  .arg(PickShortcut.toString(QKeySequence::NativeText));
        // Until the next pick, why the last one gave nothing.
        if (!m_picker->problem().isEmpty()) {
            why = m_picker->problem() + QLatin1Char(' ') + why;
        }
    } else {
        why = m_picker->unavailableReason();
    }
    m_pick->setToolTip(why);
    m_pick->setAccessibleDescription(why);
}

ColourEdit& ColourDialogWindow::edit(Field field) const
{
    return *m_edits.at(static_cast<std::size_t>(field));
}

void ColourDialogWindow::refresh(const ColourEdit* typing)
{
    const colour::Selection selection = m_state.selection();
    m_basic->setSelected(selection.kind == colour::Selection::Basic ? selection.index : -1);
    const auto& custom = m_state.customColours().colours;
    for (int i = 0; i < colour::CustomCount; ++i) {
        const COLORREF c = custom[static_cast<std::size_t>(i)];
        m_custom->setColour(i, c, customName(i, c));
    }
    m_custom->setSelected(selection.kind == colour::Selection::Custom ? selection.index : -1);

    const COLORREF current = m_state.current();
    const colour::Hsl hsl = m_state.hsl();
    m_preview->setColours(m_state.original(), current);
    m_field->setHueSat(hsl.hue, hsl.sat);
    m_bar->setHsl(hsl.hue, hsl.sat, hsl.lum);
    // Rewriting a field's text moves its cursor, so only changed texts are written.
    const auto show = [typing](ColourEdit& e, const QString& text) {
        if (&e != typing && e.text() != text) {
            e.setText(text);
        }
    };
    for (const FieldText& text : FieldTexts) {
        show(edit(text.field), QString::number(m_state.fieldValue(text.field)));
    }
    show(*m_text, QString::fromStdString(colour::formatColourText(current)));
    if (typing != m_text) {
        m_text->setRefused({});
    }
}

bool ColourDialogWindow::takeTypedText()
{
    // Only the field being typed in holds text of its own; every other one shows the state. So
    // each field is compared with what it showed before anything was taken (a text written in
    // at once, as a screen reader writes it, leaves the others showing the colour before it),
    // and a field left as it was shown changes nothing: taking a channel would recompute the hue
    // of a grey, say. Refused text leaves the state alone, and the refresh puts the value in
    // force back, in that field too.
    std::array<int, FieldTexts.size()> shown{};
    for (std::size_t i = 0; i < FieldTexts.size(); ++i) {
        shown.at(i) = m_state.fieldValue(FieldTexts.at(i).field);
    }
    const QString shownText = QString::fromStdString(colour::formatColourText(m_state.current()));
    for (std::size_t i = 0; i < FieldTexts.size(); ++i) {
        const Field field = FieldTexts.at(i).field;
        const QString typed = edit(field).text();
        if (typed != QString::number(shown.at(i))) {
            m_state.setField(field, typed.toStdString());
        }
    }
    m_typingIn = nullptr;
    const QString typed = m_text->text();
    // An emptied field asks for nothing, and shows the colour in force again.
    const bool refused = typed != shownText && !typed.trimmed().isEmpty() &&
                         !m_state.setColourText(typed.toStdString());
    if (!refused) {
        refresh();
        return true;
    }
    // Replaced by the colour in force, a misspelt name would look taken.
    refresh(m_text);
    m_text->setRefused(DialogText::tr("Not a colour: %1. %2").arg(typed, m_text->toolTip()));
    return false;
}

void ColourDialogWindow::accept()
{
    // OK gives the colour asked for or none: a text that is no colour keeps the dialog up.
    if (!takeTypedText()) {
        m_text->setFocus(Qt::OtherFocusReason);
        m_text->selectAll();
        return;
    }
    QDialog::accept();
}

void ColourDialogWindow::done(int result)
{
    m_picker->cancel();
    Platform::current().awaitLastFrame(*this);
    QDialog::done(result);
}

void ColourDialogWindow::expand()
{
    // Pressed again, the button takes the user into the open editor.
    m_state.expand();
    if (!m_state.expanded()) {
        return;
    }
    const QRect before = frameGeometry();
    m_editor->show();
    holdWindowSize(*this, layout()->totalSizeHint());
    layout()->activate();
    // Mirrored, the editor opens on the left: the window grows that way, so that what was
    // there before stays where it was.
    if (isRightToLeft()) {
        move(before.right() + 1 - frameGeometry().width(), before.top());
    }
    // Grown, it may now reach past the edge of a small screen.
    keepInWorkArea(*this);
    m_field->setFocus(Qt::TabFocusReason);
    m_define->setExpanded(true);
}

}  // namespace fw
