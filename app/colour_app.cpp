#include "colour_app.h"

#include "colour_frame.h"

// The process's application object; the layer finds it through the registration its base
// performs.
CColourApp theApp;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see above

CColourApp::CColourApp() : CWinApp(nullptr)
{}

CColourApp::~CColourApp() = default;

BOOL CColourApp::InitInstance()
{
    // The frame deletes itself once its window is gone.
    m_pMainWnd = new CColourFrame;  // NOLINT(cppcoreguidelines-owning-memory): see above
    m_pMainWnd->ShowWindow(m_nCmdShow);
    return TRUE;
}
