#pragma once
// gcoSynchronousLoadingProxy: a resource handler that has the host load each
// named resource at once (zdiResourceService::loadNow).

#include "Common/CommonCore/zdResourceHandler.h"

namespace ZendelGame
{
class gcoSynchronousLoadingProxy : public CommonCore::zdResourceHandler
{
public:
    gcoSynchronousLoadingProxy() = default;
    ~gcoSynchronousLoadingProxy() override = default;

    // Nothing for a null or empty name or without a valid host.
    void addResource(const char* name) override;
};
} // namespace ZendelGame
