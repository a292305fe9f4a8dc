#pragma once
// The stand-in host's achievement service: the achievements unlocked per user.

#include "Interfaces/zdiAchievementService.h"

#include <set>
#include <utility>
#include <vector>

namespace ZendelHost
{
class AchievementService final : public Zendel::zdiAchievementService
{
public:
    bool isUnlocked(Zendel::zdiUserId user, uint32_t achievement) const
    {
        return m_unlocked.count({user, achievement}) != 0;
    }
    size_t unlockedCount() const { return m_unlocked.size(); }

    void unlock(Zendel::zdiUserId user, uint32_t achievement) override;
    void showUi(Zendel::zdiUserId user) override { m_shownFor.push_back(user); }
    // The users whose achievement list was shown, in order.
    const std::vector<Zendel::zdiUserId>& shownFor() const { return m_shownFor; }

private:
    std::set<std::pair<Zendel::zdiUserId, uint32_t>> m_unlocked;
    std::vector<Zendel::zdiUserId> m_shownFor;
};
} // namespace ZendelHost
