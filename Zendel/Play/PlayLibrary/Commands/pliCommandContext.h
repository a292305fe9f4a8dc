#pragma once
// pliCommandContext: where a list of script commands runs and on whose
// behalf: the world (level) of the list's owner, the subject (the owner:
// trigger, interaction, dialogue player, ...), the target acted on (may be
// null) and a typed source word. Built on the caller's stack and passed down
// the whole list; it owns nothing. The source is read only when a condition
// context is made from it (pliConditionContext).

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameLevelObject;
class gcoGameActor;
class gcoGameObject;

class pliCommandContext
{
public:
    // What `source` holds.
    enum SourceKind : int32_t
    {
        SOURCE_NONE = 0,
        SOURCE_TEXT = 1,
        SOURCE_OBJECT = 2,  // the interaction that runs the commands
        SOURCE_TRIGGER = 3, // a trigger's value
    };

    pliCommandContext(Zendel::zdiWorld* world, gcoGameLevelObject* subject, gcoGameActor* target)
        : world(world), subject(subject), target(target)
    {
    }
    // The source object (kind SOURCE_OBJECT), or no source for null.
    pliCommandContext(Zendel::zdiWorld* world, gcoGameLevelObject* subject, gcoGameActor* target,
                      gcoGameObject* source);
    // A trigger's value (kind SOURCE_TRIGGER).
    pliCommandContext(Zendel::zdiWorld* world, gcoGameLevelObject* subject, gcoGameActor* target, int32_t value);

    Zendel::zdiWorld* world = nullptr;
    gcoGameLevelObject* subject = nullptr;
    gcoGameActor* target = nullptr;
    uintptr_t source = 0;
    int32_t sourceKind = SOURCE_NONE;
};
} // namespace ZendelGame
