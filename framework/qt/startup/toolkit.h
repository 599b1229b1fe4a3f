// The toolkit's application object, with the command-line arguments it keeps for its whole life.
#pragma once

#include <string>
#include <vector>

#include <QApplication>

namespace fw {

// argc and argv as the toolkit wants them, pointing into strings of their own.
class ToolkitArguments
{
public:
    explicit ToolkitArguments(std::vector<std::string> args);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;
    ToolkitArguments(ToolkitArguments&&) = delete;
    ToolkitArguments& operator=(ToolkitArguments&&) = delete;
    ~ToolkitArguments() = default;

    [[nodiscard]] const std::vector<std::string>& list() const noexcept { return m_args; }
    [[nodiscard]] int& argc() noexcept { return m_argc; }
    [[nodiscard]] char** argv() noexcept { return m_argv.data(); }

private:
    std::vector<std::string> m_args;
    std::vector<char*> m_argv;
    int m_argc;
};

class Toolkit final : public QApplication
{
public:
    explicit Toolkit(ToolkitArguments& args);
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;
    Toolkit(Toolkit&&) = delete;
    Toolkit& operator=(Toolkit&&) = delete;
    // The platform, a child of this, goes first: it is registered with the toolkit.
    ~Toolkit() override;
};

}  // namespace fw
