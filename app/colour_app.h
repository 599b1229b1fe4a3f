// The application object: creates the main window and shows it.
#pragma once

#include "fw/app.h"

class CColourApp : public CWinApp
{
public:
    CColourApp();
    ~CColourApp() override;

    BOOL InitInstance() override;
};
