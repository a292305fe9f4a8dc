#pragma once
// pgmFightingCharacter: a character's record in the fight manager's list of
// fighting characters. It names the actor it stands for (never owned) and
// carries the engaged word, not 0 while the character is engaged in the
// running fight. The fight manager keeps the records by value: a record's
// address is valid until the list changes.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmFightingCharacter
{
public:
    pgmFightingCharacter() = default;
    explicit pgmFightingCharacter(const gcoGameActor* actor) : m_actor(actor) {}

    const gcoGameActor* getActor() const { return m_actor; }
    int32_t getEngaged() const { return m_engaged; }
    void setEngaged(int32_t engaged) { m_engaged = engaged; }
    bool isEngaged() const { return m_engaged != 0; }

private:
    const gcoGameActor* m_actor = nullptr;
    int32_t m_engaged = 0;
};

// The fighting character of an actor: its record in the fight manager's
// list, or null (no fight manager, no record, null actor).
pgmFightingCharacter* pgmGetFightingCharacter(const gcoGameActor* actor);
} // namespace ZendelGame
