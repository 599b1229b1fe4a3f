// What the reliability tests of the real program share beyond the bed's driver: where the
// program is, and a scratch directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "proc.h"
#include "xt/app_driver.h"
#include "xt/display.h"
#include "xt/main_window.h"
#include "xt/session.h"
#include "xt/temp_dir.h"

namespace rel {

[[nodiscard]] std::string program();

// A directory of the test's own, outside the session's user directories, removed at the end.
class ScratchDir : public xt::TempDir
{
public:
    ScratchDir() : xt::TempDir("reliability") {}
};

}  // namespace rel
