// The application object. Its constructor registers it as the process's one application; the
// layer's entry point finds it, starts the toolkit, calls InitInstance and runs the loop.
#pragma once

#include <string>

#include "fw/message_map.h"
#include "fw/types.h"

class CWnd;
class CWinApp;

namespace fw {
// The registered application object, or null.
[[nodiscard]] CWinApp* currentApp() noexcept;
// Ends the running loop with `code` once control returns to it.
void postQuitMessage(int code);
// The layer's entry point; main() hands its arguments here.
int runApplication(int argc, char** argv);
}  // namespace fw

class CWinThread : public CCmdTarget
{
public:
    // The main window: destroying it ends the loop.
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance();
    // Runs the message loop until the quit message, then returns ExitInstance().
    virtual int Run();
    virtual int ExitInstance();

protected:
    int m_exitCode = 0;
};

class CWinApp : public CWinThread
{
public:
    // A null name is derived from the executable's name at start-up.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCTSTR m_pszAppName = nullptr;
    // The show command the process was started with.
    int m_nCmdShow = SW_SHOWNORMAL;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int Run() override;
    int ExitInstance() override;

private:
    friend int fw::runApplication(int argc, char** argv);
    std::string m_derivedName;
};
