/*
 * Hands the tests the program to run, named by COLOUR_DIALOG_EXE.
 */
#include "support.h"

#include <string>

namespace rel {

std::string program()
{
    return COLOUR_DIALOG_EXE;
}

}  // namespace rel
