/*
 * Records unlocked achievements per user; unlocking the same pair again changes nothing.
 */
#include "hostAchievements.h"

namespace ZendelHost
{
void AchievementService::unlock(Zendel::zdiUserId user, uint32_t achievement)
{
    m_unlocked.insert({user, achievement});
}
} // namespace ZendelHost
