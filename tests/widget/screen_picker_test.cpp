// The screen picker's parts in-process: the loupe as it paints, the portal picker where no bus
// is to be had, and the dialog's button over a picker of the test's own.
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QByteArray>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "dialog/colour_dialog_window.h"
#include "fw/colour_model.h"
#include "picker/loupe.h"
#include "picker/portal_screen_picker.h"

namespace {

// Sets (or with nullopt unsets) an environment variable for the life of the object.
class EnvOverride
{
public:
    // The old value is read before the new one is set. qgetenv gives an empty array both for an
    // unset variable and for an empty one, so qEnvironmentVariableIsSet is asked first to tell the
    // two apart.
    EnvOverride(const char* name, const std::optional<QByteArray>& value)
        : m_name(name),
          m_old(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                : std::nullopt)
    {
        set(value);
    }
    // A variable that was unset at the start is unset again, not left empty.
    ~EnvOverride() { set(m_old); }
    // A copy would put the old value back a second time, perhaps over a later override, so the
    // object can be neither copied nor moved.
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;
    EnvOverride(EnvOverride&&) = delete;
    EnvOverride& operator=(EnvOverride&&) = delete;

private:
    void set(const std::optional<QByteArray>& value) const
    {
        if (value) {
            qputenv(m_name, *value);
        } else {
            qunsetenv(m_name);
        }
    }
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<QByteArray> m_old;
};

TEST(Loupe, ShowsEachPixelAsASquareMarksTheCentreAndSpellsItOut)
{
    QWidget owner;
    fw::Loupe loupe(&owner);
    constexpr int span = fw::Loupe::Span;
    constexpr int zoom = fw::Loupe::Zoom;
    QImage pixels(span, span, QImage::Format_RGB32);
    for (int y = 0; y < span; ++y) {
        for (int x = 0; x < span; ++x) {
            // Red grows by 20 a column and green by 20 a row, so swapped axes or a square drawn
            // one place off would show: the pixel at x 1, y 2 is (20, 40, 128).
            pixels.setPixel(x, y, qRgb(x * 20, y * 20, 0x80));
        }
    }
    // Three different bytes, so that red and blue changing places would show both in the value and
    // in the spoken text.
    pixels.setPixel(span / 2, span / 2, qRgb(0x12, 0x34, 0x56));
    loupe.setPixels(pixels);
    // The mask drops the alpha byte, which qRgb sets to 0xFF.
    EXPECT_EQ(loupe.centre() & 0xFFFFFFU, 0x123456U);
    EXPECT_EQ(loupe.accessibleDescription(), QStringLiteral("#123456"));

    const QImage shown = loupe.grab().toImage();
    ASSERT_GE(shown.width(), span * zoom);
    for (int y = 0; y < span; ++y) {
        for (int x = 0; x < span; ++x) {
            // The middle three by three of every square is its pixel's colour, unsmoothed.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The leading 1 steps over a one-pixel border. Square x starts at 1 + x *
                    // zoom, and half a zoom more is its middle: were the zoom 8, square 2 would
                    // start at 17 and have its middle at 21. Staying within one pixel of the
                    // middle keeps clear of the edge, where the mark is drawn.
                    const QRgb got =
                        shown.pixel(1 + x * zoom + zoom / 2 + dx, 1 + y * zoom + zoom / 2 + dy);
                    EXPECT_EQ(got & 0xFFFFFFU, pixels.pixel(x, y) & 0xFFFFFFU)
                        << "square " << x << "," << y;
                }
            }
        }
    }
    // The mark: the centre square's edge is not its colour.
    const int at = 1 + (span / 2) * zoom;
    EXPECT_NE(shown.pixel(at, at) & 0xFFFFFFU, 0x123456U);
}

struct NoBus
{
    const char* name;
    std::optional<QByteArray> address;
    friend void PrintTo(const NoBus& b, std::ostream* os) { *os << b.name; }
};

class PortalPickerWithoutBus : public testing::TestWithParam<NoBus>
{};

TEST_P(PortalPickerWithoutBus, IsUnavailableAtOnceAndSaysWhy)
{
    const QTemporaryDir runtime;  // no bus socket in it
    const EnvOverride address("DBUS_SESSION_BUS_ADDRESS", GetParam().address);
    const EnvOverride dir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QWidget dialog;
    fw::PortalScreenPicker picker(dialog, std::chrono::seconds(1));
    EXPECT_FALSE(picker.available());
    EXPECT_TRUE(picker.unavailableReason().contains(QStringLiteral("session bus")))
        << picker.unavailableReason().toStdString();
    bool ended = false;
    picker.picked = [&](COLORREF) { ended = true; };
    picker.cancelled = [&] { ended = true; };
    picker.start();
    EXPECT_FALSE(picker.running());
    EXPECT_FALSE(ended);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PortalPickerWithoutBus,
    // Unset, and as the start leaves it so that the bus library starts no bus of its own.
    testing::Values(NoBus{"Unset", std::nullopt}, NoBus{"Disabled", QByteArray("disabled:")}),
    [](const testing::TestParamInfo<NoBus>& p) { return p.param.name; });

// A picker of the test's own: it records what the dialog asks of it and answers when told.
class FakePicker final : public fw::ScreenPicker
{
public:
    bool canPick = true;
    QString reason;
    bool picking = false;
    int starts = 0;

    [[nodiscard]] bool available() const override { return canPick; }
    [[nodiscard]] QString unavailableReason() const override { return reason; }
    void start() override
    {
        ++starts;
        picking = true;
    }
    void cancel() override
    {
        if (picking) {
            picking = false;
            cancelled();
        }
    }
    [[nodiscard]] bool running() const override { return picking; }
    void answer(COLORREF colour)
    {
        picking = false;
        report(colour);
    }
    void fail(const QString& problem)
    {
        picking = false;
        report(std::nullopt, problem);
    }
};

class PickButton : public ::testing::Test
{
protected:
    fw::colour::CustomColours table;
    // The table is declared before the state that is built on it, and the dialog after both, so
    // the dialog is destroyed first. The starting colour 0 is the #000000 that a stopped pick must
    // leave behind.
    fw::colour::DialogState state{0, CC_FULLOPEN, table};
    FakePicker* picker = nullptr;  // the dialog's
    std::unique_ptr<fw::ColourDialogWindow> dialog;

    // Builds the dialog over a FakePicker. The prepare step runs inside the factory, before the
    // picker is handed over, so the dialog never sees it half set up. A failed ASSERT here leaves
    // only this function, not the test that called it.
    void open(const std::function<void(FakePicker&)>& prepare = {})
    {
        dialog = std::make_unique<fw::ColourDialogWindow>(state, nullptr, [&](QWidget&) {
            auto made = std::make_unique<FakePicker>();
            // The plain pointer is taken before ownership passes to the dialog; it is good only
            // while the dialog lives.
            picker = made.get();
            if (prepare) {
                prepare(*made);
            }
            return made;
        });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    [[nodiscard]] QAbstractButton& button() const
    {
        return *dialog->findChild<QAbstractButton*>(QStringLiteral("pickButton"));
    }
    [[nodiscard]] QString text(const char* name) const
    {
        return dialog->findChild<QLineEdit*>(QLatin1String(name))->text();
    }
    void shortcut() const
    {
        // Sent to the dialog and not to the button, so it works as a shortcut of the whole window.
        QTest::keyClick(dialog.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

// That the mnemonic is unique among the dialog's is checked with all the others.
TEST_F(PickButton, ItsTooltipAndDescriptionGiveTheShortcut)
{
    open();
    ASSERT_TRUE(button().isVisible());
    // What a screen reader hears: the button's text without its mnemonic mark.
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&button());
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Pick from Screen"));
    EXPECT_EQ(QKeySequence::mnemonic(button().text()), QKeySequence(Qt::ALT | Qt::Key_P));
    // NativeText spells the keys as the platform does, so the expected text is not tied to one
    // system.
    const QString shortcutText =
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P).toString(QKeySequence::NativeText);
    EXPECT_TRUE(button().toolTip().contains(shortcutText)) << button().toolTip().toStdString();
    EXPECT_EQ(button().accessibleDescription(), button().toolTip());
}

TEST_F(PickButton, APickedColourIsTakenAsATypedOneAndOkGivesIt)
{
    open();
    // Something half typed is taken first, and then the pick replaces it.
    auto* red = dialog->findChild<QLineEdit*>(QStringLiteral("redEdit"));
    red->setFocus();
    red->setText(QStringLiteral("200"));
    shortcut();
    ASSERT_EQ(picker->starts, 1);
    EXPECT_TRUE(picker->running());
    EXPECT_EQ(button().text(), QStringLiteral("Cancel &Picking"));
    // In decimal the parts are 18, 52 and 86, which the edits must show. COLORREF keeps red in its
    // lowest byte, so the number itself is 0x563412 although the text reads #123456.
    const COLORREF colour = RGB(0x12, 0x34, 0x56);
    picker->answer(colour);

    // A second state, with a table of its own, is given the same colour as text; its hue,
    // saturation and luminance are what the pick must produce.
    fw::colour::CustomColours otherTable;
    fw::colour::DialogState typed(0, CC_FULLOPEN, otherTable);
    typed.setColourText("#123456");
    const std::pair<const char*, fw::colour::Field> hsl[] = {{"hueEdit", fw::colour::Field::Hue},
                                                             {"satEdit", fw::colour::Field::Sat},
                                                             {"lumEdit", fw::colour::Field::Lum}};
    for (const auto& [name, field] : hsl) {
        EXPECT_EQ(text(name), QString::number(typed.fieldValue(field))) << name;
    }
    EXPECT_EQ(text("redEdit"), QStringLiteral("18"));
    EXPECT_EQ(text("greenEdit"), QStringLiteral("52"));
    EXPECT_EQ(text("blueEdit"), QStringLiteral("86"));
    EXPECT_EQ(text("colourText"), QStringLiteral("#123456"));
    EXPECT_EQ(button().text(), QStringLiteral("&Pick from Screen"));
    dialog->accept();
    EXPECT_EQ(state.current(), colour);
    // Equal RGB does not prove equal HSL, since a grey fits any hue, so the two are compared
    // separately.
    EXPECT_EQ(state.hsl(), typed.hsl());
}

TEST_F(PickButton, WhilePickingItSaysEscCancelsAndAfterAFailureWhyUntilTheNextPick)
{
    open();
    const QString plain = button().toolTip();
    shortcut();
    EXPECT_TRUE(button().toolTip().startsWith(QStringLiteral("Press Esc to cancel")))
        << button().toolTip().toStdString();
    EXPECT_EQ(button().accessibleDescription(), button().toolTip());

    const QString why = QStringLiteral("The desktop ended the pick without a colour.");
    picker->fail(why);
    EXPECT_EQ(button().toolTip(), why + QLatin1Char(' ') + plain);
    EXPECT_EQ(button().accessibleDescription(), button().toolTip());
    EXPECT_EQ(text("colourText"), QStringLiteral("#000000"));

    shortcut();
    picker->answer(RGB(1, 2, 3));
    EXPECT_EQ(button().toolTip(), plain);
}

TEST_F(PickButton, PressedAgainWhileWaitingStopsThePickAndChangesNothing)
{
    open();
    button().click();
    ASSERT_TRUE(picker->running());
    // The same button now cancels: the count of starts staying at 1 shows that no second pick was
    // begun.
    button().click();
    EXPECT_FALSE(picker->running());
    EXPECT_EQ(picker->starts, 1);
    EXPECT_EQ(text("colourText"), QStringLiteral("#000000"));
    EXPECT_EQ(button().text(), QStringLiteral("&Pick from Screen"));
}

TEST_F(PickButton, ClosingTheDialogEndsARunningPick)
{
    open();
    button().click();
    ASSERT_TRUE(picker->running());
    // Rejecting does not destroy the dialog, which the fixture owns, so the picker may still be
    // asked afterwards.
    dialog->reject();
    EXPECT_FALSE(picker->running());
    EXPECT_EQ(state.current(), RGB(0, 0, 0));
}

TEST_F(PickButton, WhereNoPickIsPossibleItIsDisabledAndSaysWhy)
{
    const QString why = QStringLiteral("no way to pick here");
    open([&](FakePicker& p) {
        p.canPick = false;
        p.reason = why;
    });
    EXPECT_FALSE(button().isEnabled());
    EXPECT_EQ(button().toolTip(), why);
    EXPECT_EQ(button().accessibleDescription(), why);
    shortcut();
    EXPECT_EQ(picker->starts, 0);
    // Once the desktop says it can pick after all, the button comes alive.
    picker->canPick = true;
    // canPick is changed before this call, because the dialog has to find the new answer when it
    // is told of the change.
    picker->availabilityChanged();
    EXPECT_TRUE(button().isEnabled());
    shortcut();
    EXPECT_EQ(picker->starts, 1);
}

}  // namespace
