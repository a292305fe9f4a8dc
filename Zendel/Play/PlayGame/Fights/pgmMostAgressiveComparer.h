#pragma once
// pgmMostAgressiveComparer: orders fighters by the aggression an owner
// fighter bears them, the most hated first.

#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmFightingCharacter;

class pgmMostAgressiveComparer : public CommonCore::zdVector<pgmFightingCharacter*>::Comparer
{
public:
    // The owner fighter is the actor's fighting character in the running
    // fight (none without a fight manager or a fighter).
    explicit pgmMostAgressiveComparer(const gcoGameActor* owner);
    ~pgmMostAgressiveComparer() override = default;

    // The owner's aggression towards b is strictly below that towards a;
    // false without owner fighter or for a null entry.
    bool compare(pgmFightingCharacter* const& a, pgmFightingCharacter* const& b) const override;

    const pgmFightingCharacter* getOwnerFighter() const { return m_owner; }

private:
    const pgmFightingCharacter* m_owner;
};
} // namespace ZendelGame
