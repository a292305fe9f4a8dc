#pragma once
// pgmNearestComparer: orders fighters nearest first, by the squared 3D
// distance from an origin actor to each fighter's actor.

#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmFightingCharacter;

class pgmNearestComparer : public CommonCore::zdVector<pgmFightingCharacter*>::Comparer
{
public:
    explicit pgmNearestComparer(const gcoGameActor* origin) : m_origin(origin) {}
    ~pgmNearestComparer() override = default;

    // a's actor is strictly nearer to the origin than b's. Without an origin
    // or an actor nothing is nearer.
    bool compare(pgmFightingCharacter* const& a, pgmFightingCharacter* const& b) const override;

private:
    const gcoGameActor* m_origin;
};
} // namespace ZendelGame
