/*
 * Turns the geometry types into text for messages. A rectangle prints as two corners and its size,
 * so x 1, y 2, width 3, height 4 reads "(1,2)-(4,6) 3x4"; its stream operator reuses toString.
 */
#include "xt/geometry.h"

#include <ostream>
#include <sstream>

namespace xt {

std::string toString(const Rect& r)
{
    std::ostringstream os;
    os << '(' << r.x << ',' << r.y << ")-(" << r.right() << ',' << r.bottom() << ") " << r.width
       << 'x' << r.height;
    return os.str();
}

std::ostream& operator<<(std::ostream& os, const Point& p)
{
    return os << '(' << p.x << ',' << p.y << ')';
}

std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << toString(r);
}

std::ostream& operator<<(std::ostream& os, const FrameExtents& e)
{
    return os << "left " << e.left << ", right " << e.right << ", top " << e.top << ", bottom "
              << e.bottom;
}

}  // namespace xt
