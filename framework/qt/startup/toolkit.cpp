#include "startup/toolkit.h"

#include <memory>
#include <utility>

#include "platform/platform.h"

namespace fw {

ToolkitArguments::ToolkitArguments(std::vector<std::string> args)
    : m_args(std::move(args)), m_argc(static_cast<int>(m_args.size()))
{
    m_argv.reserve(m_args.size() + 1);
    for (std::string& a : m_args) {
        m_argv.push_back(a.data());
    }
    m_argv.push_back(nullptr);
}

Toolkit::Toolkit(ToolkitArguments& args) : QApplication(args.argc(), args.argv())
{}

Toolkit::~Toolkit()
{
    // Deleting a child takes it off its parent.
    const std::unique_ptr<Platform> platform(
        findChild<Platform*>(QString(), Qt::FindDirectChildrenOnly));
}

}  // namespace fw
