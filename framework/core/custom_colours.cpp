/*
 * Hands every caller the same custom colour table, built on first use.
 */
#include "fw/custom_colours.h"

namespace fw::colour {

CustomColours& processCustomColours() noexcept
{
    static CustomColours table;
    return table;
}

}  // namespace fw::colour
