#pragma once
// pgmBehaviourFightMob: the fight behaviour of characters outside the
// party. While it runs the character moves urgently (its locomotion claims
// the legs). Its states controller holds four states (keys 1 to 4) whose
// meaning the behaviour definitions that select them give.

#include "Play/PlayGame/AI/pgmBehaviourFight.h"

namespace ZendelGame
{
class pgmBehaviourFightMob : public pgmBehaviourFight
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kStateCount = 4;
    static constexpr int32_t kSkillBehaviourKind = 2;

    pgmBehaviourFightMob();
    ~pgmBehaviourFightMob() override = default;
    static gcoGameObject* create();

    // Forgets the target and sets the urgent move.
    void onActivate() override;
    // Clears the urgent move, then the base's.
    void onDeactivate() override;

private:
    void setUrgentMove(bool on);
};
} // namespace ZendelGame
