#include "picker/loupe.h"
#include "translations/dialog_text.h"

#include <QCoreApplication>
#include <QPainter>

namespace fw {

namespace {

constexpr int Border = 1;
constexpr int Area = Loupe::Span * Loupe::Zoom;

QString hexOf(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFU, 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

Loupe::Loupe(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                         Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_pixels(Span, Span, QImage::Format_ARGB32)
{
    setObjectName(QStringLiteral("loupe"));
    setAccessibleName(DialogText::tr("Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_pixels.fill(Qt::black);
    setFixedSize(sizeHint());
}

void Loupe::setPixels(const QImage& pixels)
{
    m_pixels = pixels.convertToFormat(QImage::Format_ARGB32);
    setAccessibleDescription(hexOf(centre()));
    update();
}

QRgb Loupe::centre() const
{
    return m_pixels.pixel(Span / 2, Span / 2);
}

int Loupe::textHeight() const
{
    return fontMetrics().height() + 4;
}

QSize Loupe::sizeHint() const
{
    return {Area + 2 * Border, Area + 2 * Border + textHeight()};
}

void Loupe::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().windowText().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Each pixel as a square of its own colour, never smoothed into its neighbours.
    const QRect area(Border, Border, Area, Area);
    p.fillRect(area, QBrush(palette().windowText().color(), Qt::BDiagPattern));
    p.drawImage(area, m_pixels);

    // The mark sits on the centre square's own edge, so every square's middle shows its pixel.
    const QRgb c = centre();
    const bool light = qGray(c) >= 128;
    p.setPen(light ? Qt::black : Qt::white);
    const int at = Border + (Span / 2) * Zoom;
    p.drawRect(at, at, Zoom - 1, Zoom - 1);
    const int mid = at + Zoom / 2;
    p.drawLine(at + 1, mid, at + 2, mid);
    p.drawLine(at + Zoom - 3, mid, at + Zoom - 2, mid);
    p.drawLine(mid, at + 1, mid, at + 2);
    p.drawLine(mid, at + Zoom - 3, mid, at + Zoom - 2);

    p.setPen(palette().windowText().color());
    p.drawText(QRect(0, Border + Area, width(), textHeight()), Qt::AlignCenter, hexOf(c));
}

}  // namespace fw
