/*
 * Makes a uniquely named directory under the system's temporary path and removes it with its
 * contents on destruction.
 */
#include "xt/temp_dir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "xt/wait.h"

namespace xt {

TempDir::TempDir(std::string_view prefix)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw Error("cannot create a directory like " + pattern);
    }
    m_path = pattern;
}

TempDir::~TempDir()
{
    // Collects a failed removal's error, so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace xt
