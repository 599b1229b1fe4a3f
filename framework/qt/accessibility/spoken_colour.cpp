#include "accessibility/spoken_colour.h"

#include <QCoreApplication>

#include "fw/colour_text.h"

namespace fw {

QString spokenColour(COLORREF colour)
{
    return QString::fromStdString(
        colour::describeColour(colour, [](const char* context, const char* text) {
            return QCoreApplication::translate(context, text).toStdString();
        }));
}

}  // namespace fw
