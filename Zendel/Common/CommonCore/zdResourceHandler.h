#pragma once
// zdResourceHandler: a one-operation sink for resource file names. Code that
// collects what an object needs (library definitions, actors, action lists)
// hands each name to addResource, one at a time, in a fixed order and
// without removing duplicates; the concrete handler decides what a name
// becomes (a load at once, a request of a streaming item, an entry of a
// resource context).

#include "Common/CommonCore/zdFileName.h"

namespace CommonCore
{
class zdResourceHandler
{
public:
    zdResourceHandler() = default;
    zdResourceHandler(const zdResourceHandler&) = delete;
    zdResourceHandler& operator=(const zdResourceHandler&) = delete;

    // --- virtual operations, in slot order
    // Deleting destructor: runs the destructor chain (freeing the name) and,
    // with bit 0 of flags, frees the object through the host.
    virtual void destroy(uint32_t flags);
    virtual void addResource(const char* name) = 0;
    virtual ~zdResourceHandler() = default;

    zdFileName& getName() { return m_name; }
    const zdFileName& getName() const { return m_name; }

protected:
    zdFileName m_name;
};
} // namespace CommonCore
