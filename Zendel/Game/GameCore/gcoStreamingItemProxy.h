#pragma once
// gcoStreamingItemProxy: a resource handler that adds each named resource to
// a streaming item (zdStreamingItem::addResource). The item is not owned.

#include "Common/CommonCore/zdResourceHandler.h"

namespace CommonCore
{
class zdStreamingItem;
}

namespace ZendelGame
{
class gcoStreamingItemProxy : public CommonCore::zdResourceHandler
{
public:
    explicit gcoStreamingItemProxy(CommonCore::zdStreamingItem* target = nullptr) : m_target(target) {}
    ~gcoStreamingItemProxy() override = default;

    // Nothing without a target.
    void addResource(const char* name) override;

    CommonCore::zdStreamingItem* getTarget() const { return m_target; }
    void setTarget(CommonCore::zdStreamingItem* target) { m_target = target; }

private:
    CommonCore::zdStreamingItem* m_target = nullptr;
};
} // namespace ZendelGame
