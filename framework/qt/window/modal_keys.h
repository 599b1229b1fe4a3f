// Keys that reach a window a modal dialog blocks are the dialog's, as if the window system had
// given it the keyboard. A compositor may leave the keyboard on the blocked window when the
// program asks it to activate the dialog (sway as shipped, GNOME), and the toolkit drops what
// then arrives there.
#pragma once

#include <memory>

namespace fw {

// For as long as it lives, a key the window system sends to a blocked window goes to the window
// that blocks it: its focus widget, shortcuts and mnemonics included.
class ModalKeyRouting
{
public:
    ModalKeyRouting();
    ~ModalKeyRouting();
    ModalKeyRouting(const ModalKeyRouting&) = delete;
    ModalKeyRouting& operator=(const ModalKeyRouting&) = delete;
    ModalKeyRouting(ModalKeyRouting&&) = delete;
    ModalKeyRouting& operator=(ModalKeyRouting&&) = delete;

private:
    class Router;
    std::unique_ptr<Router> m_router;
};

}  // namespace fw
