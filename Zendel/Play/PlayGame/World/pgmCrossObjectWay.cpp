/*
 * Builds a way's run-time markers from its library definition and finds them by type.
 * setDefinition rebuilds the whole list, and findMarker returns pointers into it, so a pointer
 * must not be kept across a later setDefinition.
 */
#include "Play/PlayGame/World/pgmCrossObjectWay.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayLibrary/World/pliCrossObjectWay.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmCrossObjectWay::s_classDefinition;

const char* pgmCrossObjectWay::getRegisteredName() { return "CrossObjectWay"; }

[[maybe_unused]] static const bool s_crossObjectWayRegistered = pgmCrossObjectWay::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmCrossObjectWay), &pgmCrossObjectWay::getRegisteredName);

void pgmCrossObjectWay::setDefinition(const pliCrossObjectWay* definition, int32_t index, gcoGameActor* owner)
{
    m_index = index;
    m_definition = definition;
    setOwner(owner);
    // Cleared before the null test, so a null definition also drops the markers of the previous
    // one.
    m_markers.clear();
    if (!definition)
        return;
    for (const pliInteractionMarker& source : definition->markers)
    {
        pgmSInteractionMarker marker;
        marker.owner = owner;
        marker.type = source.type.m_value;
        marker.node = source.node.get();
        marker.localMatrix = source.getLocalTransform();
        // A failed push keeps the markers built so far, so the way may hold fewer than its
        // definition.
        if (!m_markers.pushBack(std::move(marker)))
            return;
    }
}

const pgmSInteractionMarker* pgmCrossObjectWay::findMarker(int32_t type) const
{
    for (int32_t i = 0; i < m_markers.getCount(); ++i)
        if (m_markers[i].type == type)
            return &m_markers[i];
    return nullptr;
}

gcoGameActor* pgmCrossObjectWay::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }
} // namespace ZendelGame
