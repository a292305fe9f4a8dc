#pragma once
// The stand-in host's animation service: which worlds have their animations
// suspended, and every call in order.

#include "Interfaces/zdiAnimationService.h"

#include <set>
#include <utility>
#include <vector>

namespace ZendelHost
{
class AnimationService final : public Zendel::zdiAnimationService
{
public:
    bool isWorldSuspended(Zendel::zdiHandle worldRoot) const { return m_suspended.count(worldRoot) != 0; }
    // (world root, suspended) of each call, in order.
    const std::vector<std::pair<Zendel::zdiHandle, bool>>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    void setWorldSuspended(Zendel::zdiHandle worldRoot, bool suspended) override;

private:
    std::set<Zendel::zdiHandle> m_suspended;
    std::vector<std::pair<Zendel::zdiHandle, bool>> m_calls;
};
} // namespace ZendelHost
