// What the start-up began before the toolkit, handed to the platform the toolkit chose.
#pragma once

#include <memory>

#include "platform/x11/x11_startup.h"

namespace fw {

class EarlyStart
{
public:
    // Asked early only on a plain X11 start; empty otherwise.
    std::unique_ptr<X11StartupProbe> x11;
};

}  // namespace fw
