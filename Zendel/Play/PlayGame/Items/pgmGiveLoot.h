#pragma once
// pgmGiveLoot: gives a loot definition to an actor: each item rolled
// against its chance (raised by the actor's loot bonus) into the actor's
// inventory, the gold to the party, the experience to every player character.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameActor;

// False for a null actor or id, an actor without inventory, or an unknown
// loot. Otherwise true, whatever the rolls gave. given (may be null)
// receives what was added, gold lines first; rare (may be null) is cleared,
// then set when an item with a chance below 100 was rolled. The experience
// gained is shown to the controlled character when showExperience is set.
bool pgmGiveLoot(Zendel::zdiWorld* world, gcoGameActor* actor, const char* lootId,
                 CommonCore::zdVector<pgmInventoryEntry>* given, bool* rare, bool showExperience);
} // namespace ZendelGame
