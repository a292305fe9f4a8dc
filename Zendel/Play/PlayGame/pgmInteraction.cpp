/*
 * Holds one interaction of an actor: the conditions that make it available, the actions that run
 * when it is used, and its markers. applyDefinition fills it from a library record, isAvailable
 * evaluates the conditions for a target, and execute runs the actions, informs the owner and
 * records the once conditions. execute does not evaluate the conditions itself, so a caller that
 * depends on them has to ask isAvailable first.
 */
#include "Play/PlayGame/pgmInteraction.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/pgmQuestManager.h"
#include "Play/PlayLibrary/pliCommandContext.h"
#include "Play/PlayLibrary/pliConditionContext.h"
#include "Play/PlayLibrary/pliInteraction.h"

#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition pgmInteraction::s_classDefinition;

const char* pgmInteraction::getRegisteredName() { return "Interaction"; }

// Made by its controller, never by name.
[[maybe_unused]] static const bool s_registered = pgmInteraction::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmInteraction), &pgmInteraction::getRegisteredName);

pgmInteraction::pgmInteraction()
{
    m_conditions.setOwner(this);
    m_actions.setOwner(this);
}

gcoGameActor* pgmInteraction::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

void pgmInteraction::setOwner(gcoGameObject* owner)
{
    gcoGameObject::setOwner(owner);
    // Each marker keeps its own pointer to the actor, so a change of owner has to reach them all
    // or they would still refer to the former one.
    for (int32_t i = 0; i < m_markers.getCount(); ++i)
        m_markers[i].owner = gcoInstanceAs<gcoGameActor>(owner);
    // The lists reach the actor through the interaction (their owner's owner).
    m_conditions.setOwner(this);
    m_actions.setOwner(this);
}

bool pgmInteraction::copyInto(gcoGameObject* target) const
{
    auto* other = gcoInstanceAs<pgmInteraction>(target);
    // A copy onto itself is refused, since clearing the target's lists below would empty the
    // source as well.
    if (!other || other == this)
        return false;
    other->m_interactionType = m_interactionType;
    other->m_validationType = m_validationType;
    other->m_locKey = m_locKey;
    other->m_fightTeam = m_fightTeam;
    other->m_interactionSlot = m_interactionSlot;
    other->m_raycastMode = m_raycastMode;
    // The target's lists are emptied so that the copied entries replace its own. Markers take no
    // part in the copy: the target keeps those it has.
    other->m_conditions.clear();
    other->m_actions.clear();
    // The actions are copied only after the conditions succeeded. On false the target already has
    // the new plain fields, but its lists may be incomplete.
    return m_conditions.copyTo(other->m_conditions) && m_actions.copyTo(other->m_actions);
}

bool pgmInteraction::isAvailable(gcoGameActor* target)
{
    gcoGameActor* owner = getOwnerActor();
    // A missing owner does not stop the evaluation: the conditions then see a null world and a
    // null owner.
    pliConditionContext context(owner ? owner->getWorld() : nullptr, owner, target);
    context.addObjectParam(this);
    m_conditions.evaluate(context);
    return m_conditions.getLastResult();
}

bool pgmInteraction::execute(gcoGameActor* target)
{
    gcoGameActor* owner = getOwnerActor();
    // Without an owning actor no action runs and no event is sent. The target is not checked here
    // and is passed on even when null.
    if (!owner)
        return false;
    Zendel::zdiWorld* world = owner->getWorld();
    m_actions.execute(pliCommandContext(world, owner, target, this));
    // The owner's components hear that it was used: its interaction
    // controller re-examines the conditions of its interactions.
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::ACTION;
    owner->onGameEvent(&event);
    m_conditions.recordOnceConditions(true, world, owner->getName(), 1);
    return true;
}

void pgmInteraction::applyDefinition(const pliInteraction& definition)
{
    m_locKey = definition.publicName.get();
    m_interactionType = definition.interactionType.m_value;
    m_validationType = definition.validationType.m_value;
    m_fightTeam = definition.fightTeam.m_value;
    m_interactionSlot = definition.interactionSlot.m_value;
    m_raycastMode = definition.raycastMode.m_value;
    // Both lists are emptied before filling, so applying another definition replaces them, and one
    // without an action or condition set leaves that list empty. Markers behave differently:
    // addMarker keeps the existing ones and only adds new types.
    m_actions.clear();
    m_conditions.clear();
    if (const pliComAction_Set* actions = definition.actionSet.get())
        for (uint32_t i = 0; i < actions->actions.getCount(); ++i)
            m_actions.addExternalAction(actions->actions[i]);
    if (const pliCommandCondition_Set* conditions = definition.conditionSet.get())
    {
        for (uint32_t i = 0; i < conditions->conditions.getCount(); ++i)
            m_conditions.addExternalCondition(conditions->conditions[i]);
        m_conditions.setValidationType(conditions->mode.m_value);
        // Asked for only when the definition brings a condition set, after the conditions and
        // their validation type are in place.
        pgmQuestManager::requestQuestUpdate();
    }
    for (const pliInteractionMarker& marker : definition.markers)
        addMarker(marker);
}

const pgmSInteractionMarker* pgmInteraction::findMarker(int32_t type) const
{
    for (int32_t i = 0; i < m_markers.getCount(); ++i)
        if (m_markers[i].type == type)
            return &m_markers[i];
    return nullptr;
}

const pgmSInteractionMarker* pgmInteraction::addMarker(const pliInteractionMarker& definition)
{
    // There is at most one marker for each type and the first one wins: a second definition of the
    // same type changes nothing and gets the existing marker back.
    if (const pgmSInteractionMarker* existing = findMarker(definition.type.m_value))
        return existing;
    pgmSInteractionMarker marker;
    marker.owner = getOwnerActor();
    marker.type = definition.type.m_value;
    marker.node = definition.node.get();
    marker.localMatrix = definition.getLocalTransform();
    if (!m_markers.pushBack(std::move(marker)))
        return nullptr;
    return &m_markers[m_markers.getCount() - 1];
}
} // namespace ZendelGame
