#pragma once
// gcoResourceContextProxy: a resource handler that adds each named resource
// to one of the host's resource contexts (zdiResourceService::loadByName).

#include "Common/CommonCore/zdResourceHandler.h"

namespace ZendelGame
{
class gcoResourceContextProxy : public CommonCore::zdResourceHandler
{
public:
    explicit gcoResourceContextProxy(uint32_t context = 0) : m_context(context) {}
    ~gcoResourceContextProxy() override = default;

    // Nothing for a null or empty name or without a valid host.
    void addResource(const char* name) override;

    uint32_t getContext() const { return m_context; }
    void setContext(uint32_t context) { m_context = context; }

private:
    uint32_t m_context = 0;
};
} // namespace ZendelGame
