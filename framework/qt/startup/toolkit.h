// The toolkit's application object, carrying what the program learnt before it existed.
#pragma once

#include <QApplication>

#include "platform/x11/x11_startup.h"

namespace fw {

class Toolkit final : public QApplication
{
public:
    // The probe is started before the toolkit, so that the two run side by side.
    Toolkit(int& argc, char** argv, X11StartupProbe& startup)
        : QApplication(argc, argv), m_startup(startup)
    {}

    // The running program's, or null under another application object (a test's).
    [[nodiscard]] static Toolkit* instance() noexcept
    {
        return dynamic_cast<Toolkit*>(QCoreApplication::instance());
    }
    [[nodiscard]] X11StartupProbe& startup() const noexcept { return m_startup; }

private:
    X11StartupProbe& m_startup;
};

}  // namespace fw
