#include "hostAnimation.h"

namespace ZendelHost
{
void AnimationService::setWorldSuspended(Zendel::zdiHandle worldRoot, bool suspended)
{
    m_calls.emplace_back(worldRoot, suspended);
    if (suspended)
        m_suspended.insert(worldRoot);
    else
        m_suspended.erase(worldRoot);
}
} // namespace ZendelHost
