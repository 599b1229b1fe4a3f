// The colour dialog, driven in-process: each test opens it with DoModal and answers it from
// inside its modal loop with keys and clicks, the way a user meets it.
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog/colour_edit.h"
#include "dialog/expand_button.h"
#include "dialog/hue_sat_field.h"
#include "dialog/lum_bar.h"
#include "dialog/swatch.h"
#include "dialog/swatch_grid.h"
#include "dialog/title_bar.h"
#include "fw/colour_dialog.h"
#include "fw/colour_model.h"
#include "fw/wnd.h"
#include "ip/dialog_driver.h"
#include "window/native_window.h"

namespace {

using fw::colour::basicColours;
using fw::colour::describeColour;
using ip::previewColour;

// A COLORREF keeps red in its lowest byte, so this is 0x000000FF and Blue is 0x00FF0000, the forms
// used in the table of picks below.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

// Null when no widget has the keyboard focus, which press() allows for.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// Keys go where the keyboard's would: to the focus widget.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // With no focus widget the key goes to the open dialog itself, so that Escape, say, still
    // arrives.
    QWidget* target = focused() != nullptr ? focused() : QApplication::activeModalWidget();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// The focus is looked up again for each character, so the text follows the focus if a key moves
// it. The characters go in at the cursor or replace the selection, as typing does.
void type(const QString& text)
{
    for (const QChar c : text) {
        // QTest spells out ASCII only; anything else comes as a key with just its text, as an
        // input method sends it.
        if (c.unicode() < 0x80) {
            QTest::keyClick(focused(), c.toLatin1());
        } else {
            // The Click action sends both the press and the release, as keyClick does for the
            // ASCII characters.
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

void alt(char letter)
{
    // Counts from Key_A, so the letter must be a lower-case one from a to z: 'd' gives Key_A + 3,
    // which is Key_D.
    press(Qt::Key_A + (letter - 'a'), Qt::AltModifier);
}

// A button's mnemonic clicks it a moment later, as the toolkit animates the press.
void altClick(char letter)
{
    alt(letter);
    // The wait keeps the event loop running and outlasts the 100 ms for which Qt shows the button
    // down, so the click has taken effect before the script's next step.
    QTest::qWait(150);
}

// Finds a control by its object name at any depth. A missing one is recorded as a failure and the
// dialog stands in for it, so callers get a valid reference, though not one of the type they may
// cast to.
QWidget& part(QDialog& dialog, const char* name)
{
    auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
    if (widget == nullptr) {
        ADD_FAILURE() << "the dialog has no " << name;
        return dialog;
    }
    return *widget;
}

QString textOf(QDialog& dialog, const char* name)
{
    // A part that is missing or is no line edit gives an empty string.
    const auto* edit = qobject_cast<QLineEdit*>(&part(dialog, name));
    return edit != nullptr ? edit->text() : QString();
}

// Searches both grids by the name a screen reader would give. The names of custom swatches start
// with "custom colour" and their number, so looking for a plain colour description finds the basic
// swatch even where both show the same colour.
fw::Swatch* swatchNamed(QDialog& dialog, const std::string& name)
{
    for (auto* s : dialog.findChildren<fw::Swatch*>()) {
        if (s->accessibleName().toStdString() == name) {
            return s;
        }
    }
    ADD_FAILURE() << "no swatch is called " << name;
    return nullptr;
}

void click(QWidget* widget)
{
    // Takes the null that swatchNamed returns for an unknown name; the failure is already recorded
    // there, and the test goes on without a crash.
    if (widget != nullptr) {
        QTest::mouseClick(widget, Qt::LeftButton);
    }
}

std::string nameOf(const QWidget* widget)
{
    if (widget == nullptr) {
        return "(nothing)";
    }
    if (const auto* swatch = dynamic_cast<const fw::Swatch*>(widget)) {
        // Swatches are told apart by their grid and their index in it, counted from 0: black, the
        // first of the last basic row, is "basicColours[40]".
        return swatch->parentWidget()->objectName().toStdString() + "[" +
               std::to_string(swatch->index()) + "]";
    }
    return widget->objectName().toStdString();
}

// Asks the accessibility interface rather than the widget's own property, because the interface
// also supplies names that come from elsewhere, such as the label a field is the buddy of.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

int runDialog(CColorDialog& dialog, const std::function<void(QDialog&)>& script)
{
    // The call returns once the modal loop has ended, so a script's last step has to close the
    // dialog, and GetColor is read only after this.
    return ip::runModal(dialog, script).code;
}

// The toolkit's message handler is a plain function: it finds the handler to pass on to here.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot pass a fixed size on to a window manager and says so at every
// such window; everything else still gets through.
void dropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Matches the whole text, so any other message, even a similar one, is passed on.
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, text);
    }
}

// Each test starts from the process's custom colours as a run starts with them.
class ColourDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The custom colours belong to the process and outlive a dialog. Without this a colour
        // added by one test would fill the first slot for the next.
        fw::colour::processCustomColours() = fw::colour::CustomColours{};
        previousHandler = qInstallMessageHandler(dropSizeHintNotice);
    }
    // Has to undo SetUp: if the handler stayed installed, the next SetUp would get
    // dropSizeHintNotice back as the previous handler, and it would call itself without end.
    void TearDown() override { qInstallMessageHandler(previousHandler); }
};

// --- Accepting and cancelling ---

struct Route
{
    const char* name;
    std::function<void(QDialog&)> act;
    // What DoModal must return for this way out.
    int code;
};

TEST_F(ColourDialogTest, EveryRouteOutGivesItsCodeAndOnlyAcceptanceAColour)
{
    const std::vector<Route> routes{
        {"OK clicked", [](QDialog& d) { click(&part(d, "okButton")); }, IDOK},
        {"Enter", [](QDialog&) { press(Qt::Key_Return); }, IDOK},
        {"keypad Enter", [](QDialog&) { press(Qt::Key_Enter, Qt::KeypadModifier); }, IDOK},
        {"Escape", [](QDialog&) { press(Qt::Key_Escape); }, IDCANCEL},
        {"Cancel clicked", [](QDialog& d) { click(&part(d, "cancelButton")); }, IDCANCEL},
        {"Enter on Cancel",
         [](QDialog& d) {
             // A focused button takes Enter itself, so here it cancels although Enter elsewhere
             // accepts.
             part(d, "cancelButton").setFocus();
             press(Qt::Key_Return);
         },
         IDCANCEL},
        {"closed by the window manager", [](QDialog& d) { d.close(); }, IDCANCEL},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // Differs from the red clicked below, so the final colour shows whether the choice was
        // taken or dropped.
        const COLORREF initial = RGB(0, 128, 0);
        CColorDialog dialog(initial, CC_RGBINIT);
        const int code = runDialog(dialog, [&](QDialog& d) {
            // The choice is made before every route, the cancelling ones included; otherwise they
            // would have nothing to discard.
            click(swatchNamed(d, describeColour(Red)));
            route.act(d);
        });
        EXPECT_EQ(code, route.code);
        EXPECT_EQ(dialog.GetColor(), route.code == IDOK ? Red : initial);
    }
}

TEST_F(ColourDialogTest, EachOpeningStartsOnBlackWithTheFocusOnItsSwatch)
{
    // Run at the start of each opening, before any key is sent, since the keys change what it
    // looks at.
    const auto checkStart = [](QDialog& d) {
        const fw::Swatch* black = swatchNamed(d, describeColour(0));
        EXPECT_EQ(focused(), black);
        std::vector<std::string> checked;
        // Collects from both grids, so a custom swatch left selected beside black would show up as
        // a second entry.
        for (const auto* s : d.findChildren<fw::Swatch*>()) {
            if (s->isChecked()) {
                checked.push_back(nameOf(s));
            }
        }
        EXPECT_EQ(checked, std::vector<std::string>{nameOf(black)});
        EXPECT_EQ(textOf(d, "colourText"), "#000000");
        EXPECT_EQ(previewColour(d), 0U);
    };
    // The first opening moves off black and is cancelled; the next ones start on black again.
    for (const DWORD flags : {CC_RGBINIT, DWORD{0}, CC_RGBINIT | CC_FULLOPEN}) {
        // The colour passed is black as well, so the three flag sets must agree whether or not
        // CC_RGBINIT makes the dialog use it.
        CColorDialog moved(0, flags);
        EXPECT_EQ(runDialog(moved,
                            [&](QDialog& d) {
                                checkStart(d);
                                // An arrow key selects as it moves, so the dialog really has
                                // another colour when Escape drops it.
                                press(Qt::Key_Up);
                                press(Qt::Key_Escape);
                            }),
                  IDCANCEL);
        // A new object with the same arguments: anything the cancelled dialog left behind in the
        // process would show in its start.
        CColorDialog atOnce(0, flags);
        EXPECT_EQ(runDialog(atOnce,
                            [&](QDialog& d) {
                                checkStart(d);
                                press(Qt::Key_Return);
                            }),
                  IDOK);
        EXPECT_EQ(atOnce.GetColor(), 0U);
    }
}

TEST_F(ColourDialogTest, AColourOffTheSwatchesOpensWithNoneSelectedAndEnterKeepsIt)
{
    // Not one of the swatches, so nothing may be checked, and Enter must return it unchanged
    // rather than the nearest colour on offer.
    const COLORREF initial = RGB(18, 52, 86);
    CColorDialog dialog(initial, CC_RGBINIT);
    EXPECT_EQ(runDialog(dialog,
                        [&](QDialog& d) {
                            for (const auto* s : d.findChildren<fw::Swatch*>()) {
                                EXPECT_FALSE(s->isChecked()) << nameOf(s);
                            }
                            EXPECT_EQ(previewColour(d), initial);
                            press(Qt::Key_Return);
                        }),
              IDOK);
    EXPECT_EQ(dialog.GetColor(), initial);
}

// --- Picking from the grids ---

struct Pick
{
    const char* name;
    std::function<void(QDialog&)> act;
    // The colour GetColor must give after OK. The table of picks also compares it with the preview
    // before the dialog closes.
    COLORREF expected;
};

TEST_F(ColourDialogTest, PickingABasicColourByMouseOrKeysReturnsIt)
{
    // Turns a list of keys into a script. The inner lambda copies the list because it is run long
    // after this one has returned.
    const auto keys = [](const std::vector<int>& sequence) {
        return [sequence](QDialog&) {
            for (const int key : sequence) {
                press(key);
            }
        };
    };
    // The basic grid has eight swatches to a row and the dialog starts on black, index 40. Four
    // times Up gives 40 - 32 = 8, red; twice Up and four times Right gives 40 - 16 + 4 = 28, blue.
    // In the last row Up first leaves black, Tab moves the focus to the first custom swatch, still
    // white, and Space selects it.
    const std::vector<Pick> picks{
        {"red clicked", [](QDialog& d) { click(swatchNamed(d, describeColour(Red))); },
         0x000000FFU},
        {"blue clicked", [](QDialog& d) { click(swatchNamed(d, describeColour(Blue))); },
         0x00FF0000U},
        // Black is the first swatch of the last row; red heads the second row.
        {"up to red", keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}), 0x000000FFU},
        {"up and right to blue",
         keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}),
         0x00FF0000U},
        {"left runs on into the row above", keys({Qt::Key_Left}), basicColours()[39]},
        {"down stops at the edge", keys({Qt::Key_Down}), 0U},
        {"end is white", keys({Qt::Key_End}), 0x00FFFFFFU},
        {"space picks the custom swatch Tab lands on",
         keys({Qt::Key_Up, Qt::Key_Tab, Qt::Key_Space}), 0x00FFFFFFU},
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.name);
        CColorDialog dialog(0, CC_RGBINIT);
        EXPECT_EQ(runDialog(dialog,
                            [&](QDialog& d) {
                                pick.act(d);
                                // The preview is read while the dialog is still up, so a wrong
                                // pick can be told from a wrong result of OK.
                                EXPECT_EQ(previewColour(d), pick.expected);
                                press(Qt::Key_Return);
                            }),
                  IDOK);
        EXPECT_EQ(dialog.GetColor(), pick.expected);
    }
}

// Fonts twice the usual size, as 192-dpi fonts give without scaling: every text fits its
// control and the swatches keep their shape.
TEST_F(ColourDialogTest, LargeFontsKeepTheLayoutWhole)
{
    const QFont before = QApplication::font();
    QFont large = before;
    // QFont::pixelSize gives -1 for a font set in points, so the real size comes from QFontInfo. A
    // 13-pixel font becomes a 26-pixel one.
    large.setPixelSize(2 * QFontInfo(before).pixelSize());
    QApplication::setFont(large);
    // Opened in full so that the editor's labels and buttons are laid out and measured too.
    CColorDialog dialog(0, CC_FULLOPEN);
    runDialog(dialog, [](QDialog& d) {
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Only labels and push buttons are measured, and hidden ones are passed over because
            // the layout need not have given them a size.
            if ((qobject_cast<QLabel*>(w) == nullptr && qobject_cast<QPushButton*>(w) == nullptr) ||
                !w->isVisible()) {
                continue;
            }
            EXPECT_GE(w->width(), w->sizeHint().width()) << nameOf(w) << " is clipped";
            EXPECT_GE(w->height(), w->sizeHint().height()) << nameOf(w) << " is clipped";
        }
        for (const QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            const auto* s = dynamic_cast<const fw::Swatch*>(b);
            if (s == nullptr) {
                continue;
            }
            // Together the two checks keep the shape between 1:2 and 2:1: a swatch 40 wide must be
            // from 20 to 80 high.
            EXPECT_GE(s->height() * 2, s->width()) << s->width() << " x " << s->height();
            EXPECT_GE(s->width() * 2, s->height()) << s->width() << " x " << s->height();
        }
        press(Qt::Key_Escape);
    });
    // The font is set for the whole application, so the tests that follow would inherit the large
    // one.
    QApplication::setFont(before);
}

// Left and Right go by the screen, and each preview label stands under its own colour, in
// either direction.
TEST_F(ColourDialogTest, ArrowKeysAndThePreviewFollowTheLayoutsDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        // Set before the dialog is built, so that it is laid out in this direction from the start.
        QApplication::setLayoutDirection(direction);
        // Red is the original colour; the clicks and keys below change only the new one, so the
        // two halves of the preview can be told apart.
        CColorDialog dialog(Red, CC_RGBINIT | CC_FULLOPEN);
        runDialog(dialog, [](QDialog& d) {
            // Mid-row in the last row, clear of the rows' ends.
            click(&dynamic_cast<fw::SwatchGrid&>(part(d, "basicColours")).swatch(43));
            // Global positions are compared instead of indexes, because in a right-to-left layout
            // a higher index may lie further left.
            const auto x = [](const QWidget* w) { return w->mapToGlobal(QPoint()).x(); };
            const auto y = [](const QWidget* w) { return w->mapToGlobal(QPoint()).y(); };
            const QWidget* start = focused();
            press(Qt::Key_Left);
            EXPECT_LT(x(focused()), x(start)) << "Left went to " << nameOf(focused());
            EXPECT_EQ(y(focused()), y(start));
            // The first Right returns to the starting swatch and the second goes beyond it, which
            // makes the comparison with the start strict.
            press(Qt::Key_Right);
            press(Qt::Key_Right);
            EXPECT_GT(x(focused()), x(start)) << "Right went to " << nameOf(focused());
            EXPECT_EQ(y(focused()), y(start));
            // Arrow keys select as they move, so the focused swatch holds the colour the preview
            // must show as new.
            const COLORREF current = dynamic_cast<const fw::Swatch*>(focused())->colour();

            QWidget& preview = part(d, "preview");
            const QImage image = preview.grab().toImage();
            for (QLabel* label : d.findChildren<QLabel*>()) {
                // The labels are recognised by their English text, so the test relies on the
                // dialog running untranslated.
                if (label->text() != "Original" && label->text() != "New") {
                    continue;
                }
                // Carries the middle of the label over into the preview's coordinates by way of
                // the screen, as the two need not share a parent.
                const int under =
                    preview.mapFromGlobal(label->mapToGlobal(label->rect().center())).x();
                // Samples the painted picture at that x, half way down, so the check covers what
                // is drawn and not just what is stored.
                const QRgb p = image.pixel(under, image.height() / 2);
                const COLORREF shown = RGB(static_cast<BYTE>(qRed(p)), static_cast<BYTE>(qGreen(p)),
                                           static_cast<BYTE>(qBlue(p)));
                EXPECT_EQ(shown, label->text() == "New" ? current : Red)
                    << "above " << label->text().toStdString();
            }
            press(Qt::Key_Escape);
        });
    }
    // The direction also belongs to the application and has to be put back for the later tests.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// --- Typing ---

TEST_F(ColourDialogTest, TypedChannelsGiveExactlyThoseNumbers)
{
    for (const COLORREF wanted :
         {RGB(1, 2, 3), RGB(255, 128, 0), RGB(18, 52, 86), RGB(254, 1, 127), RGB(0, 0, 0)}) {
        SCOPED_TRACE(describeColour(wanted));
        // No channel of the wanted colours is 200, so a field that ignored its typing would be
        // noticed.
        CColorDialog dialog(RGB(200, 200, 200), CC_RGBINIT);
        EXPECT_EQ(runDialog(dialog,
                            [&](QDialog& d) {
                                // The dialog opens without the editor here, and its fields can
                                // take the focus only once it is shown; hence the click on the
                                // define button and the wait.
                                altClick('d');
                                // Reaching a field by its mnemonic selects its text, so the digits
                                // typed next replace the 200 instead of being added to it.
                                alt('r');
                                type(QString::number(GetRValue(wanted)));
                                alt('g');
                                type(QString::number(GetGValue(wanted)));
                                alt('u');
                                type(QString::number(GetBValue(wanted)));
                                // Blue still has the focus, so the preview has to follow the
                                // typing without waiting for the field to be left.
                                EXPECT_EQ(previewColour(d), wanted);
                                // Enter while Blue still has the focus.
                                press(Qt::Key_Return);
                            }),
                  IDOK);
        EXPECT_EQ(dialog.GetColor(), wanted);
    }
}

TEST_F(ColourDialogTest, AValueStillInItsFieldCountsHoweverOkIsReached)
{
    // Each route types a value and accepts at once, without first leaving the field by Tab. The
    // expected colours start from black, so typing 200 into green gives RGB(0, 200, 0).
    const std::vector<Pick> routes{
        {"Enter in the field",
         [](QDialog&) {
             alt('g');
             type("200");
             press(Qt::Key_Return);
         },
         RGB(0, 200, 0)},
        {"OK clicked",
         [](QDialog& d) {
             alt('g');
             type("200");
             click(&part(d, "okButton"));
         },
         RGB(0, 200, 0)},
        // A screen reader presses OK without moving the focus out of the field.
        {"OK pressed by a screen reader",
         [](QDialog& d) {
             alt('x');
             type("#3A7F10");
             QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(&part(d, "okButton"));
             ASSERT_NE(ok, nullptr);
             ASSERT_NE(ok->actionInterface(), nullptr);
             // Presses the button through its accessible action. The text field gets no focus-out
             // event before this, so OK itself has to take in the text.
             ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         },
         RGB(0x3A, 0x7F, 0x10)},
        {"hex text and Enter",
         [](QDialog&) {
             alt('x');
             type("#3A7F10");
             press(Qt::Key_Return);
         },
         RGB(0x3A, 0x7F, 0x10)},
        {"a colour name",
         [](QDialog&) {
             alt('x');
             type("teal");
             press(Qt::Key_Return);
         },
         RGB(0, 128, 128)},
    };
    for (const Pick& route : routes) {
        SCOPED_TRACE(route.name);
        CColorDialog dialog(0, CC_RGBINIT | CC_FULLOPEN);
        // The act is handed over as the whole script, so each one must also accept the dialog.
        EXPECT_EQ(runDialog(dialog, route.act), IDOK);
        EXPECT_EQ(dialog.GetColor(), route.expected);
    }
}

struct Junk
{
    const char* name;
    const char* field;
    char mnemonic;
    // Runs with the field focused and its old text selected, so the first accepted key replaces
    // that text.
    std::function<void()> enter;
    const char* shown;  // what the field shows once editing has ended
    COLORREF colour;    // what the preview and OK give then
};

TEST_F(ColourDialogTest, JunkIsRefusedAndOkGivesThePreviewsColour)
{
    const COLORREF initial = RGB(10, 20, 30);
    const auto typed = [](const char* text) { return [text] { type(text); }; };
    // Puts the text in through the clipboard, so the field gets it in one piece and has to judge
    // it as a whole, unlike keys that arrive one at a time.
    const auto pasted = [](const char* text) {
        return [text] {
            QApplication::clipboard()->setText(text);
            press(Qt::Key_V, Qt::ControlModifier);
        };
    };
    // Typed keys are judged singly: "-5" loses its sign and leaves 5, "999" ends as 255, and
    // "0x10" becomes 010, shown as 10. Pasted text is taken or refused whole, apart from blanks
    // around it: "12abc" changes nothing and " 42 " gives 42. A field left empty or blank gets its
    // old number back.
    const std::vector<Junk> cases{
        {"letters", "redEdit", 'r', typed("abc"), "10", initial},
        {"a sign", "redEdit", 'r', typed("-5"), "5", RGB(5, 20, 30)},
        {"over the top", "redEdit", 'r', typed("999"), "255", RGB(255, 20, 30)},
        {"nothing", "greenEdit", 'g', [] { press(Qt::Key_Backspace); }, "20", initial},
        {"blanks only", "greenEdit", 'g', typed("  "), "20", initial},
        {"pasted junk", "blueEdit", 'u', pasted("12abc"), "30", initial},
        {"pasted with blanks", "blueEdit", 'u', pasted(" 42 "), "42", RGB(10, 20, 42)},
        {"non-ASCII digits", "blueEdit", 'u', typed("\u0661\u0662"), "30", initial},
        // The x is refused and the digits around it stay.
        {"hex where a number goes", "hueEdit", 'h', typed("0x10"), "10",
         fw::colour::fromHsl({10, fw::colour::toHsl(initial).sat, fw::colour::toHsl(initial).lum})},
    };
    for (const Junk& junk : cases) {
        SCOPED_TRACE(junk.name);
        CColorDialog dialog(initial, CC_RGBINIT | CC_FULLOPEN);
        EXPECT_EQ(runDialog(dialog,
                            [&](QDialog& d) {
                                alt(junk.mnemonic);
                                junk.enter();
                                // Editing ends. Backwards, since Tab from the text field would put
                                // Enter on the Add button.
                                press(Qt::Key_Backtab);
                                // Read after the focus has moved on, because an empty field, for
                                // one, is put right only when editing ends.
                                EXPECT_EQ(textOf(d, junk.field).toStdString(), junk.shown);
                                EXPECT_EQ(previewColour(d), junk.colour);
                                press(Qt::Key_Return);
                            }),
                  IDOK);
        // What OK returns must be the colour the preview showed, not the junk read in some other
        // way.
        EXPECT_EQ(dialog.GetColor(), junk.colour);
    }
}

// A text that is no colour stays, marked and said to be refused, and OK waits for it to be put
// right; Esc still cancels.
TEST_F(ColourDialogTest, TextThatIsNoColourKeepsTheDialogUp)
{
    const COLORREF initial = RGB(10, 20, 30);
    // One has five hex digits where six are needed, the other is a colour name misspelt.
    for (const char* junk : {"#12345", "tael"}) {
        SCOPED_TRACE(junk);
        CColorDialog dialog(initial, CC_RGBINIT | CC_FULLOPEN);
        EXPECT_EQ(
            runDialog(dialog,
                      [&](QDialog& d) {
                          alt('x');
                          type(QString::fromUtf8(junk));
                          press(Qt::Key_Return);
                          // The rest of the script needs the dialog, so a dialog that closed on
                          // Enter ends the script here.
                          ASSERT_TRUE(d.isVisible());
                          auto& text = dynamic_cast<fw::ColourEdit&>(part(d, "colourText"));
                          EXPECT_EQ(text.text().toStdString(), junk);
                          EXPECT_TRUE(text.refused());
                          EXPECT_TRUE(text.accessibleDescription().startsWith("Not a colour"));
                          // The refused text leaves the last valid colour in place.
                          EXPECT_EQ(previewColour(d), initial);
                          click(&part(d, "okButton"));
                          ASSERT_TRUE(d.isVisible());
                          // OK refuses as well, and it puts the user back in the field with all
                          // the text selected, so that the next typing replaces it.
                          EXPECT_EQ(focused(), &text);
                          EXPECT_EQ(text.selectedText(), text.text());
                          // Put right, it is taken and the mark goes.
                          type(QStringLiteral("teal"));
                          // Leaving the field makes the dialog take the corrected text in, which
                          // clears the mark.
                          press(Qt::Key_Backtab);
                          EXPECT_FALSE(text.refused());
                          EXPECT_EQ(previewColour(d), RGB(0, 128, 128));
                          // Refused text is entered a second time to show that it holds back Enter
                          // but not Escape.
                          alt('x');
                          type(QString::fromUtf8(junk));
                          press(Qt::Key_Return);
                          press(Qt::Key_Escape);
                      }),
            IDCANCEL);
    }
}

// --- Custom colours ---

TEST_F(ColourDialogTest, CustomColoursDefinedInOneOpeningAreOfferedInTheNext)
{
    const COLORREF defined = RGB(0x12, 0x34, 0x56);
    // Opens on black without the editor, so the script has to open that before it can reach the
    // text field.
    CColorDialog first(0, 0);
    // Cancelled: what was added stays for the rest of the run all the same.
    EXPECT_EQ(runDialog(first,
                        [](QDialog&) {
                            altClick('d');
                            alt('x');
                            type("#123456");
                            // The text is still being edited when Add is pressed, so Add has to
                            // take it in before storing the colour.
                            altClick('a');
                            press(Qt::Key_Escape);
                        }),
              IDCANCEL);
    // The added colour goes into the first slot, and the second keeps the white it was reset to.
    EXPECT_EQ(CColorDialog::GetSavedCustomColors()[0], defined);
    EXPECT_EQ(CColorDialog::GetSavedCustomColors()[1], 0x00FFFFFFU);

    // Names count from 1 while the saved colours count from 0: slot 0 is "custom colour 1".
    const std::string name = "custom colour 1, " + describeColour(defined);
    CColorDialog second(0, 0);
    EXPECT_EQ(runDialog(second,
                        [&](QDialog& d) {
                            fw::Swatch* swatch = swatchNamed(d, name);
                            // Needed before the swatch is used below; without it a missing swatch
                            // would be a null dereference.
                            ASSERT_NE(swatch, nullptr);
                            EXPECT_EQ(swatch->colour(), defined);
                            click(swatch);
                            press(Qt::Key_Return);
                        }),
              IDOK);
    EXPECT_EQ(second.GetColor(), defined);

    // Opened on it, the dialog selects the custom swatch and starts there.
    CColorDialog third(defined, CC_RGBINIT);
    EXPECT_EQ(runDialog(third,
                        [&](QDialog& d) {
                            // The colour is on no basic swatch, so selection and focus both have
                            // to go to the custom grid.
                            EXPECT_EQ(focused(), swatchNamed(d, name));
                            EXPECT_TRUE(swatchNamed(d, name)->isChecked());
                            press(Qt::Key_Escape);
                        }),
              IDCANCEL);
}

// --- The flags and the expanded part ---

TEST_F(ColourDialogTest, FlagsDecideWhetherTheEditorIsOpenOrCanBeOpened)
{
    struct Case
    {
        DWORD flags;
        bool openAtStart;
        // Whether the define button can be pressed at the start; it stays enabled when the editor
        // is already open.
        bool defineEnabled;
        bool openAfterDefine;
    };
    // The define button stays: pressed again, it takes the user into the open editor.
    for (const Case& c : {Case{0, false, true, true}, Case{CC_FULLOPEN, true, true, true},
                          Case{CC_PREVENTFULLOPEN, false, false, false},
                          Case{CC_FULLOPEN | CC_PREVENTFULLOPEN, false, false, false},
                          Case{CC_ANYCOLOR, false, true, true}}) {
        // CC_PREVENTFULLOPEN wins when both flags are given: the editor stays shut and the button
        // is disabled. CC_ANYCOLOR behaves like no flag at all.
        SCOPED_TRACE(c.flags);
        CColorDialog dialog(0, c.flags);
        EXPECT_EQ(
            runDialog(dialog,
                      [&](QDialog& d) {
                          // Taken before the define button is pressed, as the base for the check
                          // that opening the editor widens the dialog.
                          const int basicWidth = d.width();
                          EXPECT_EQ(part(d, "editor").isVisible(), c.openAtStart);
                          EXPECT_EQ(part(d, "defineButton").isEnabled(), c.defineEnabled);
                          // Sent in every case: where the button is disabled the mnemonic must do
                          // nothing.
                          altClick('d');
                          EXPECT_EQ(part(d, "editor").isVisible(), c.openAfterDefine);
                          EXPECT_EQ(
                              dynamic_cast<fw::ExpandButton&>(part(d, "defineButton")).expanded(),
                              c.openAfterDefine);
                          if (c.openAfterDefine) {
                              // Holds both when the press opened the editor and when it was open
                              // before.
                              EXPECT_EQ(focused(), &part(d, "hueSatField"));
                          }
                          // A dialog that started open has its full width already, so only one
                          // that was opened just now must have grown.
                          if (c.openAfterDefine && !c.openAtStart) {
                              EXPECT_GT(d.width(), basicWidth);
                          }
                          press(Qt::Key_Escape);
                      }),
            IDCANCEL);
    }
}

TEST_F(ColourDialogTest, TabRunsThroughTheGridsButtonsAndThenTheEditor)
{
    // The focus starts on black, so the list begins with the stop after it and ends with black
    // again, where the round closes. A grid is a single stop, entered at one swatch; the arrow
    // keys move within it.
    const std::vector<std::string> closed{"customColours[0]", "defineButton", "okButton",
                                          "cancelButton", "basicColours[40]"};
    // Open, the define button stays a Tab stop: it takes the user into the editor.
    const std::vector<std::string> expanded{
        "customColours[0]", "defineButton", "okButton",   "cancelButton", "hueSatField",
        "lumBar",           "hueEdit",      "satEdit",    "lumEdit",      "redEdit",
        "greenEdit",        "blueEdit",     "colourText", "addButton",    "basicColours[40]"};
    // The first flag is written DWORD{0} because both pairs must have the same type to share one
    // list.
    for (const auto& opening : {std::pair{DWORD{0}, closed}, std::pair{CC_FULLOPEN, expanded}}) {
        const std::vector<std::string>& order = opening.second;
        CColorDialog dialog(0, opening.first);
        runDialog(dialog, [&](QDialog&) {
            std::vector<std::string> seen;
            // One Tab for each expected stop, which goes exactly once round and back to the start.
            for (std::size_t i = 0; i < order.size(); ++i) {
                press(Qt::Key_Tab);
                seen.push_back(nameOf(focused()));
            }
            EXPECT_EQ(seen, order);
            press(Qt::Key_Backtab);
            // From the starting swatch Backtab goes to the last stop before it: the Cancel button
            // when closed, index 3 of 5, and the Add button when expanded, index 13 of 15.
            EXPECT_EQ(nameOf(focused()), order[order.size() - 2]);
            press(Qt::Key_Escape);
        });
    }
}

TEST_F(ColourDialogTest, TheFieldAndTheBarFollowTheMouseAndTheArrowKeys)
{
    // Red is hue 0, saturation 240, luminance 120.
    CColorDialog dialog(Red, CC_RGBINIT | CC_FULLOPEN);
    // Declared outside the script because the colour it ends on is compared again once the dialog
    // has closed.
    fw::colour::Hsl last{};
    EXPECT_EQ(runDialog(dialog,
                        [&](QDialog& d) {
                            auto& field = dynamic_cast<fw::HueSatField&>(part(d, "hueSatField"));
                            auto& bar = dynamic_cast<fw::LumBar&>(part(d, "lumBar"));
                            // Reads the three number fields, so each step also checks that the
                            // field and the bar pass their values on to them.
                            const auto shown = [&d] {
                                return std::vector<std::string>{textOf(d, "hueEdit").toStdString(),
                                                                textOf(d, "satEdit").toStdString(),
                                                                textOf(d, "lumEdit").toStdString()};
                            };
                            using Shown = std::vector<std::string>;

                            field.setFocus();
                            // Three steps right take hue from 0 to 3, and two down take saturation
                            // from 240 to 238.
                            for (const int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                                  Qt::Key_Down, Qt::Key_Down}) {
                                press(key);
                            }
                            EXPECT_EQ(shown(), (Shown{"3", "238", "120"}));
                            // Ten less than 3 would be below 0, so the hue stops there and does
                            // not wrap round to the other end.
                            press(Qt::Key_Left, Qt::ShiftModifier);  // ten at a time, down to 0
                            EXPECT_EQ(shown(), (Shown{"0", "238", "120"}));

                            bar.setFocus();
                            press(Qt::Key_Up);
                            EXPECT_EQ(shown(), (Shown{"0", "238", "121"}));
                            // A page step is ten: 121 goes to 111.
                            press(Qt::Key_PageDown);
                            EXPECT_EQ(shown(), (Shown{"0", "238", "111"}));

                            // Click and drag in the field: the point let go of counts.
                            const QRect a = field.area();
                            // Turns a hue and a saturation into a point of the widget. The
                            // coloured area may not start at the widget's corner, so its top left
                            // is added.
                            const auto at = [&a](int hue, int sat) {
                                return a.topLeft() + QPoint(fw::colour::xForHue(hue, a.width()),
                                                            fw::colour::yForSat(sat, a.height()));
                            };
                            QTest::mousePress(&field, Qt::LeftButton, {}, at(200, 40));
                            QTest::mouseMove(&field, at(80, 160));
                            QTest::mouseRelease(&field, Qt::LeftButton, {}, at(80, 160));
                            // The row under the mouse need not stand for exactly 160, as that
                            // depends on the area's height, so the expected saturation is worked
                            // out from the row itself.
                            const int sat =
                                fw::colour::satAt(at(80, 160).y() - a.top(), a.height());
                            EXPECT_EQ(shown(), (Shown{"80", std::to_string(sat), "111"}));
                            // Beyond the field's edge is its edge.
                            QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(-20, -20));
                            // Up and to the left of the area is its top left corner, hue 0 and
                            // saturation 240; the luminance is left alone.
                            EXPECT_EQ(shown(), (Shown{"0", "240", "111"}));

                            const QRect b = bar.bar();
                            QTest::mouseClick(&bar, Qt::LeftButton, {},
                                              QPoint(b.center().x(), b.top() + b.height() / 4));
                            // Hue and saturation are those of the click just before, and the
                            // luminance is that of a point a quarter of the way down the bar,
                            // measured from the bar's top and not the widget's.
                            last = {0, 240, fw::colour::lumAt(b.height() / 4, b.height())};
                            EXPECT_EQ(textOf(d, "lumEdit").toStdString(), std::to_string(last.lum));
                            EXPECT_EQ(previewColour(d), fw::colour::fromHsl(last));
                            press(Qt::Key_Return);
                        }),
              IDOK);
    EXPECT_EQ(dialog.GetColor(), fw::colour::fromHsl(last));
}

// --- Over its owner ---

TEST_F(ColourDialogTest, OpensModalOverItsOwnerAndCentredOnIt)
{
    auto* owner = new CFrameWnd;  // NOLINT(cppcoreguidelines-owning-memory): goes with its window
    ASSERT_TRUE(owner->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, CRect(100, 150, 700, 650)));
    owner->ShowWindow(SW_SHOWNORMAL);
    QWidget& ownerWidget = owner->m_hWnd->widget();
    // The owner has to be on the screen before the dialog is centred on it and its geometry is
    // compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ownerWidget));

    CColorDialog dialog(0, 0, owner);
    runDialog(dialog, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Colour");
        EXPECT_EQ(d.parentWidget(), &ownerWidget);
        // Only the owner's window is blocked, not all windows of the application.
        EXPECT_EQ(d.windowModality(), Qt::WindowModal);
        ASSERT_NE(d.windowHandle(), nullptr);
        EXPECT_EQ(d.windowHandle()->transientParent(), ownerWidget.windowHandle());
        // Centred on the owner, not on the screen. The window manager may not have framed the
        // dialog yet, so its title bar is allowed for.
        const QPoint offset = d.geometry().center() - ownerWidget.geometry().center();
        // The frame's extra height, which is 0 if the owner has not been framed. It loosens the
        // vertical check only; sideways two pixels are allowed for rounding.
        const int titleBar = ownerWidget.frameGeometry().height() - ownerWidget.height();
        EXPECT_LE(std::abs(offset.x()), 2) << offset.x();
        EXPECT_LE(std::abs(offset.y()), titleBar + 2) << offset.y();
        press(Qt::Key_Escape);
    });
    // Destroying the window also ends the frame object, so owner must not be used after this.
    owner->DestroyWindow();
}

TEST_F(ColourDialogTest, AnOwnerDestroyedUnderTheDialogCancelsIt)
{
    auto* owner = new CFrameWnd;  // NOLINT(cppcoreguidelines-owning-memory): goes with its window
    ASSERT_TRUE(owner->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, CRect(100, 100, 500, 400)));
    owner->ShowWindow(SW_SHOWNORMAL);
    CColorDialog dialog(RGB(1, 2, 3), CC_RGBINIT, owner);
    EXPECT_EQ(runDialog(dialog,
                        [&](QDialog&) {
                            // The owner goes while the dialog's modal loop is still running over
                            // it. The pointer is dead from here on, which is why this test has no
                            // DestroyWindow at its end.
                            owner->DestroyWindow();
                            // Gives the loop time to deal with the closing before the script
                            // returns; no key or click ends this dialog.
                            QTest::qWait(50);
                        }),
              IDCANCEL);
    // Cancelled in this way, the dialog still reports the colour it was opened with.
    EXPECT_EQ(dialog.GetColor(), RGB(1, 2, 3));
}

// --- For screen readers and the keyboard ---

TEST_F(ColourDialogTest, EveryControlHasANameAndEverySwatchSaysItsColour)
{
    CColorDialog dialog(0, CC_FULLOPEN);
    runDialog(dialog, [](QDialog& d) {
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus) {
                EXPECT_FALSE(accessibleName(w).isEmpty()) << nameOf(w);
            }
        }
        const auto basic = part(d, "basicColours").findChildren<fw::Swatch*>();
        ASSERT_EQ(basic.size(), 48);
        for (const fw::Swatch* s : basic) {
            const COLORREF c = basicColours()[static_cast<std::size_t>(s->index())];
            EXPECT_EQ(s->accessibleName().toStdString(), describeColour(c));
            // A word first, the value after.
            EXPECT_FALSE(s->accessibleName().startsWith(QLatin1Char('#'))) << describeColour(c);
        }
        const auto custom = part(d, "customColours").findChildren<fw::Swatch*>();
        ASSERT_EQ(custom.size(), 16);
        EXPECT_EQ(custom[15]->accessibleName().toStdString(),
                  "custom colour 16, " + describeColour(0x00FFFFFFU));
        // The selected swatch says so.
        QAccessibleInterface* black = QAccessible::queryAccessibleInterface(focused());
        ASSERT_NE(black, nullptr);
        EXPECT_TRUE(black->state().checked);
        EXPECT_EQ(black->text(QAccessible::Name).toStdString(), describeColour(0));
        press(Qt::Key_Escape);
    });
}

// What no control's own change would tell a screen reader is a notification: a grid's edge, the
// slot an Add wrote. A number field's label is spoken by its field's name, not said beside it.
TEST_F(ColourDialogTest, TheDialogTellsAScreenReaderWhatNoControlsChangeSays)
{
    CColorDialog dialog(0, CC_FULLOPEN);
    runDialog(dialog, [](QDialog& d) {
        QWidget& announcer = part(d, "announcer");
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&announcer);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->role(), QAccessible::Notification);
        press(Qt::Key_Down);
        EXPECT_EQ(announcer.accessibleName(), "Edge of the grid");
        EXPECT_TRUE(announcer.isVisible());
        press(Qt::Key_Up);
        altClick('a');
        EXPECT_EQ(announcer.accessibleName().toStdString(),
                  "Custom colour 1 is now " + describeColour(basicColours()[32]));
        for (const QLabel* label : d.findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                EXPECT_EQ(label->accessibleName(), accessibleName(label->buddy()))
                    << label->text().toStdString();
            }
        }
        press(Qt::Key_Escape);
    });
}

TEST_F(ColourDialogTest, MnemonicsAreUniqueAndEachReachesItsControl)
{
    CColorDialog dialog(0, CC_FULLOPEN);
    runDialog(dialog, [](QDialog& d) {
        // A multiset keeps duplicates, so two controls sharing a letter make it differ from the
        // expected list; a set would hide that.
        std::multiset<char> letters;
        const auto collect = [&letters](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            // Passes over texts with no ampersand, where the position is -1, and those that end in
            // one, where no letter follows.
            if (at >= 0 && at + 1 < text.size()) {
                letters.insert(static_cast<char>(text.at(at + 1).toLower().toLatin1()));
            }
        };
        for (const QLabel* label : d.findChildren<QLabel*>()) {
            collect(label->text());
        }
        for (const QAbstractButton* button : d.findChildren<QAbstractButton*>()) {
            collect(button->text());
        }
        // A control added with a mnemonic, or a changed letter, has to be entered here, and in the
        // targets below if the letter moves the focus.
        EXPECT_EQ(letters, (std::multiset<char>{'a', 'b', 'c', 'd', 'g', 'h', 'l', 'p', 'r', 's',
                                                'u', 'x'}));

        const std::vector<std::pair<char, std::string>> targets{
            {'b', "basicColours[40]"}, {'c', "customColours[0]"}, {'h', "hueEdit"},
            {'s', "satEdit"},          {'l', "lumEdit"},          {'r', "redEdit"},
            {'g', "greenEdit"},        {'u', "blueEdit"},         {'x', "colourText"}};
        // These letters move the focus at once, so alt is enough and altClick's wait is not
        // needed. The letters a, d and p of the list above are not tried here.
        for (const auto& [letter, target] : targets) {
            alt(letter);
            EXPECT_EQ(nameOf(focused()), target) << "alt+" << letter;
        }
        press(Qt::Key_Escape);
    });
}

}  // namespace

// Where the toolkit would draw the decorations, the dialog's own title bar offers the close box
// alone, and takes its height above the contents.
TEST(DialogTitleBar, OffersOnlyACloseBoxThatClosesTheDialog)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Colour"));
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the dialog owns it
    const auto* bar = new fw::TitleBar(dialog);
    EXPECT_EQ(dialog.contentsMargins(), QMargins(3, 30, 3, 3));
    const auto boxes = bar->findChildren<QAbstractButton*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front()->accessibleName(), QStringLiteral("Close"));
    EXPECT_NE(bar->findChild<QLabel*>()->text().indexOf(QStringLiteral("Colour")), -1);

    dialog.show();
    dialog.resize(300, 200);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, dialog.contentsMargins().top()));
    boxes.front()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
