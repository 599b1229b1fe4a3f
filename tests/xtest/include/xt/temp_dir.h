// A private directory under the system's temporary directory, removed with everything in it
// when the object goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace xt {

class TempDir
{
public:
    // The directory's name starts with `prefix`. Throws Error if it cannot be made.
    explicit TempDir(std::string_view prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace xt
