#pragma once
// pgmGAcSquad: a squad ("PlaySquad"): the characters brought in by the spawn
// points its list names.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmGAcCharacter;

class pgmGAcSquad : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // Names a spawn point of the squad's world. False when the host refuses
    // the memory.
    bool addSpawnName(const char* name);
    // Appends the spawned character of every spawn point named in the list
    // (names that find no spawn point, or one without character, are
    // skipped); answers the number of names visited.
    int32_t collectMembers(CommonCore::zdVector<pgmGAcCharacter*>& out) const;
    // Counts the members that are enabled and, among them, those alive
    // (a character without character state counts as alive); both 0 when
    // the squad has none.
    void countMembers(int32_t& alive, int32_t& members) const;

    // Appends the members of the squad of the character's spawn point;
    // nothing for a character without spawn point or squad.
    static void collectSquadActorsOf(const pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out);

private:
    CommonCore::zdVector<CommonCore::zdString> m_spawnNames;
};
} // namespace ZendelGame
