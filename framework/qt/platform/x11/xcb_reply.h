// Ownership of what xcb hands out: replies it allocated with malloc.
#pragma once

#include <cstdlib>
#include <memory>

namespace fw {

struct FreeReply
{
    void operator()(void* reply) const noexcept
    {
        // xcb allocated it.
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
        std::free(reply);
    }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

}  // namespace fw
