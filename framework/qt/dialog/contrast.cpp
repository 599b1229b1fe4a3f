#include "dialog/contrast.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QPalette>

namespace fw {

namespace {

// The toolkit offers no contrast measure, so the usual one (sRGB relative luminance) is here.
double relativeLuminance(const QColor& c)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// A colour as it shows once painted over `background`. A style's palette may hold translucent
// colours (Adwaita's high-contrast shadow is black at a tenth), which show as much paler ones.
QColor paintedOver(const QColor& colour, const QColor& background)
{
    const float a = colour.alphaF();
    const auto mix = [a](float top, float bottom) { return top * a + bottom * (1.0F - a); };
    return QColor::fromRgbF(mix(colour.redF(), background.redF()),
                            mix(colour.greenF(), background.greenF()),
                            mix(colour.blueF(), background.blueF()));
}

// The first of `choices` that stands out from `background` as it is painted there, or the one
// that stands out most; opaque, as it shows.
QColor firstContrasting(const QColor& background, std::initializer_list<QColor> choices)
{
    QColor best = paintedOver(*choices.begin(), background);
    for (const QColor& choice : choices) {
        const QColor c = paintedOver(choice, background);
        if (contrastRatio(c, background) >= MarkContrast) {
            return c;
        }
        if (contrastRatio(c, background) > contrastRatio(best, background)) {
            best = c;
        }
    }
    return best;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor edgeColour(const QPalette& palette)
{
    return firstContrasting(palette.color(QPalette::Window),
                            {palette.color(QPalette::Shadow), palette.color(QPalette::WindowText),
                             QColor(Qt::black), QColor(Qt::white)});
}

QColor selectionMarkColour(const QPalette& palette)
{
    return firstContrasting(
        palette.color(QPalette::Window),
        {palette.color(QPalette::Highlight), palette.color(QPalette::WindowText), QColor(Qt::black),
         QColor(Qt::white)});
}

QColor onSelectionMarkColour(const QPalette& palette)
{
    return firstContrasting(selectionMarkColour(palette), {palette.color(QPalette::HighlightedText),
                                                           palette.color(QPalette::Window),
                                                           QColor(Qt::black), QColor(Qt::white)});
}

}  // namespace fw
