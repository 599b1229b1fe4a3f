#include "fw/app.h"

#include <cstdio>
#include <cstdlib>

#include "backend.h"

namespace {

// The registration the application object's constructor performs.
CWinApp*& registeredApp() noexcept
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the registration
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

namespace fw {

CWinApp* currentApp() noexcept
{
    return registeredApp();
}

void postQuitMessage(int code)
{
    backend::postQuit(code);
}

}  // namespace fw

// --- CWinThread ---

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    // Stored before ExitInstance is called, because the default ExitInstance returns this member.
    m_exitCode = fw::backend::runLoop();
    return ExitInstance();
}

int CWinThread::ExitInstance()
{
    return m_exitCode;
}

// --- CWinApp ---

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName)
{
    if (registeredApp() != nullptr) {
        std::fputs("only one application object may exist\n", stderr);
        std::abort();
    }
    registeredApp() = this;
}

CWinApp::~CWinApp()
{
    if (registeredApp() == this) {
        registeredApp() = nullptr;
    }
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return CWinThread::ExitInstance();
}

int CWinApp::Run()
{
    return CWinThread::Run();
}
