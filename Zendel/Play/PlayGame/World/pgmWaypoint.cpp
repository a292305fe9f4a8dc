#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmWaypoint::s_classDefinition;

const char* pgmWaypoint::getRegisteredName() { return "Waypoint"; }

pgmWaypoint::pgmWaypoint(const char* label) : gcoGameActor(label) {}

gcoGameObject* pgmWaypoint::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmWaypoint>(handle, "PlayGame\\pgmWaypoint.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered =
    pgmWaypoint::s_classDefinition.initWithArgFactory(&gcoGameActor::s_classDefinition, sizeof(pgmWaypoint),
                                                      &pgmWaypoint::getRegisteredName, &pgmWaypoint::createWithArg);
} // namespace ZendelGame
