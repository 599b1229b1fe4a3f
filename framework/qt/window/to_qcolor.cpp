#include "window/to_qcolor.h"

namespace fw {

QColor toQColor(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace fw
