/*
 * Fills the context handed to commands, storing either a source object or a trigger value in one
 * shared word; sourceKind tells which, so check it before reading source.
 */
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

namespace ZendelGame
{
pliCommandContext::pliCommandContext(Zendel::zdiWorld* world, gcoGameLevelObject* subject, gcoGameActor* target,
                                     gcoGameObject* source)
    : world(world), subject(subject), target(target), source(reinterpret_cast<uintptr_t>(source)),
      sourceKind(source ? SOURCE_OBJECT : SOURCE_NONE)
{
}

// Going through uint32_t prevents sign extension: on a 64-bit platform -1 is stored as
// 0x00000000FFFFFFFF. A value of 0 still counts as SOURCE_TRIGGER.
pliCommandContext::pliCommandContext(Zendel::zdiWorld* world, gcoGameLevelObject* subject, gcoGameActor* target,
                                     int32_t value)
    : world(world), subject(subject), target(target), source(static_cast<uintptr_t>(static_cast<uint32_t>(value))),
      sourceKind(SOURCE_TRIGGER)
{
}
} // namespace ZendelGame
