// The screen picker's parts in-process: the loupe as it paints, the portal picker where no bus
// is to be had, and the dialog's button over a picker of the test's own.
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "loupe.h"
#include "portal_screen_picker.h"

namespace {

// Sets (or with nullopt unsets) an environment variable for the life of the object.
class EnvOverride
{
public:
    EnvOverride(const char* name, const std::optional<QByteArray>& value)
        : m_name(name),
          m_old(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                : std::nullopt)
    {
        set(value);
    }
    ~EnvOverride() { set(m_old); }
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
            pixels.setPixel(x, y, qRgb(x * 20, y * 20, 0x80));
        }
    }
    pixels.setPixel(span / 2, span / 2, qRgb(0x12, 0x34, 0x56));
    loupe.setPixels(pixels);
    EXPECT_EQ(loupe.centre() & 0xFFFFFFU, 0x123456U);
    EXPECT_EQ(loupe.accessibleDescription(), QStringLiteral("#123456"));

    const QImage shown = loupe.grab().toImage();
    ASSERT_GE(shown.width(), span * zoom);
    for (int y = 0; y < span; ++y) {
        for (int x = 0; x < span; ++x) {
            // The middle three by three of every square is its pixel's colour, unsmoothed.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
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

TEST(PortalPicker, WithoutASessionBusIsUnavailableAndSaysWhy)
{
    const QTemporaryDir runtime;  // no bus socket in it
    const EnvOverride address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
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

}  // namespace
