#pragma once
// pscLevel01_prisonercamp: the script of the prisoner camp: no shortcuts,
// start-up quest or companions, and the controlled character, when it dies,
// comes back to full life 3 s later.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLevel01_prisonercamp : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    static constexpr float kReviveDelay = 3.0f;

    // Replaces the base update: counts down from the death seen and revives
    // the character once the count is below 0 (again each frame while it
    // stays dead).
    void update(Zendel::zdiWorld* world, const gcoFrameData* frameData) override;
    void activate(Zendel::zdiWorld* world) override;

    bool isDeathSeen() const { return m_deathSeen; }
    float getReviveTimer() const { return m_reviveTimer; }

private:
    float m_reviveTimer = 0.0f;
    bool m_deathSeen = false;
};
} // namespace ZendelGame
