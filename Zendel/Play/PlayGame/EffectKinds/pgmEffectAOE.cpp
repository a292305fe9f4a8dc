/*
 * Spreads a set of child effects over the actors found in a zone. On start it collects the
 * targets, sorts and cuts them if the definition sets a limit, and writes them into a scratch copy
 * of the container's context. A new container made from that copy then receives the child effects
 * and is started. The effect itself stops in the same call, so what goes on afterwards lives in
 * the launched container. The target mask and the area list work together: the mask names the
 * owner and the current target, the list holds the others.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAOE.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoStaticTrigger.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAOE::s_classDefinition;

const char* pgmEffectAOE::getRegisteredName() { return "EffectAOE"; }

gcoGameObject* pgmEffectAOE::create()
{
    return CommonCore::create<pgmEffectAOE>("PlayGame\\pgmEffectAOE.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAOERegistered = pgmEffectAOE::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectAOE), &pgmEffectAOE::getRegisteredName, &pgmEffectAOE::create);

namespace
{
// Height tolerance of the level-wide zone.
constexpr float kLevelZoneHeight = 200.0f;
} // namespace

bool pgmEffectAOE::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Set after the base call and whatever its result, so the flag is on even when the bind
    // failed.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectAOE::getDebugText(CommonCore::zdString& out) const { out = "AOE"; }

// A strict comparison: equal distances give false both ways, and so does any method other than
// CLOSEST and FAREST. The sort in onStart relies on this result for its swaps.
bool pgmEffectAOE::comesBefore(const gcoGameActor* a, const gcoGameActor* b) const
{
    const auto* definition = static_cast<const pliEffectAOE*>(m_definition);
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    const int32_t method = definition ? definition->method.m_value : pliESortBy_NONE;
    if (method == pliESortBy_CLOSEST)
        return pgmGetCharacterEdgeDistance(a, subject) < pgmGetCharacterEdgeDistance(b, subject);
    if (method == pliESortBy_FAREST)
        return pgmGetCharacterEdgeDistance(a, subject) > pgmGetCharacterEdgeDistance(b, subject);
    return false;
}

// Appends to out without clearing it, and adds nothing when the definition or the subject is
// missing. Only the AREA zone passes on the angle, team and alive settings; the other zones ignore
// them, so a change to those filters has to be made per zone.
void pgmEffectAOE::collectTargets(CommonCore::zdVector<gcoGameActor*>& out) const
{
    const auto* definition = static_cast<const pliEffectAOE*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    if (!definition || !subject)
        return;
    Zendel::zdiWorld* world = subject->getWorld();
    pgmFightManager* fights = pgmFightManager::getInstance();
    switch (definition->zone.m_value)
    {
    case pliLibEZone_AREA:
        if (fights)
        {
            pgmFightQuery query;
            query.range = definition->aoeRadius;
            query.angle = definition->aoeAngle;
            query.sideMode = definition->team.m_value;
            query.lifeMode = definition->alive.m_value;
            // The query is centred on the subject but names the owner as its source; the two can
            // be different actors.
            query.source = m_context->getOwner();
            query.centre = subject;
            fights->getInstanceData().collectMatching(query, out);
        }
        break;
    case pliLibEZone_AREA_LEVEL:
    {
        const CommonCore::zdVec3 centre = subject->getPosition();
        for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); !it.isDone(); it.next())
        {
            auto* character = static_cast<pgmGAcCharacter*>(it.get());
            // This zone walks the characters of the subject's world instead of asking the fight
            // manager, so it also works without one. Disabled characters are left out.
            if (character->isEnabled() &&
                pgmIsWithinCylinder(character->getPosition(), centre, definition->aoeRadius, kLevelZoneHeight))
                out.pushBack(character);
        }
        break;
    }
    case pliLibEZone_SQUAD:
        pgmGAcSquad::collectSquadActorsOf(pgmGAcCharacter::fromActor(subject), out);
        break;
    case pliLibEZone_ASSOCIATED_OBJECT:
        if (!subject->getAssociatedObject().isEmpty())
            if (gcoGameActor* found = pgmFindGameActor(world, subject->getAssociatedObject().c_str()))
                out.pushBack(found);
        break;
    case pliLibEZone_TRIGGER:
    {
        const char* name = definition->triggerName.get();
        // The lookup is skipped without a fight manager, since the fighters to test come from
        // there, and for a null or empty name.
        gcoGameActor* found = fights && name && name[0] ? pgmFindGameActor(world, name) : nullptr;
        // The name could belong to any kind of actor, so the class is checked before its volume is
        // used.
        if (!found || !found->isKindOf(&gcoStaticTrigger::s_classDefinition))
            break;
        CommonCore::zdVector<gcoGameActor*> fighters;
        fights->getInstanceData().collectAll(fighters);
        // Only the fighter's position counts: one whose body reaches into the trigger while its
        // position is outside is not taken.
        for (gcoGameActor* fighter : fighters)
            if (found->containsPoint(fighter->getPosition()))
                out.pushBack(fighter);
        break;
    }
    default:
        break;
    }
}

void pgmEffectAOE::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectAOE*>(m_definition);
    pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (definition && container && manager)
    {
        CommonCore::zdVector<gcoGameActor*> targets;
        collectTargets(targets);
        // A limit of 0 or less means no limit: all targets are kept in the order they were
        // collected, and the sort is skipped.
        int32_t limit = definition->maxTargets;
        if (limit > 0)
        {
            // An exchange sort: each place takes every later target that
            // does not come after it.
            for (int32_t i = 0; i < targets.getCount(); ++i)
                for (int32_t j = i; j < targets.getCount(); ++j)
                    if (!comesBefore(targets[i], targets[j]))
                    {
                        // Ties swap too. With no sorting method every pair is a tie, so A, B, C
                        // ends as C, B, A and a limit of 1 keeps C. A stricter test would change
                        // which targets a limit keeps.
                        gcoGameActor* swapped = targets[i];
                        targets[i] = targets[j];
                        targets[j] = swapped;
                    }
        }
        else
            limit = targets.getCount();

        pgmScratchEffectContext areaScope;

        pgmEffectContext& area = areaScope.get();
        // If the copy fails nothing is launched and m_targetMask keeps its earlier value.
        if (area.copy(container->getContext()))
        {
            // The copy brings along the area targets of the source context, which must go before
            // this zone's own are added.
            area.getAreaTargets().clear();
            m_targetMask = pgmEffectContainer::kTargetOwner | pgmEffectContainer::kTargetArea;
            const gcoGameActor* owner = m_context->getOwner();
            const gcoGameActor* target = m_context->getTargetActor();
            int32_t taken = 0;
            for (int32_t i = 0; i < targets.getCount() && taken < limit; ++i)
            {
                // The owner is already covered by kTargetOwner and does not use up the limit: with
                // a limit of 2, the order owner, X, Y, Z takes X and Y.
                if (targets[i] == owner)
                    continue;
                ++taken;
                // The current target uses up a place but is reached through its mask bit, so it is
                // not listed a second time. If the zone did not yield it, or the limit cut it off,
                // the bit stays off.
                if (targets[i] == target)
                    m_targetMask |= pgmEffectContainer::kTargetTarget;
                else
                    area.getAreaTargets().pushBack(pgmEffectSource(targets[i]));
            }
            if (pgmEffectContainer* launched = manager->createContainer(area, container))
            {
                // The mask is set before the children are launched into the container, and start
                // comes last, once all of them are in.
                launched->setTargetMask(m_targetMask);
                for (const auto& child : definition->effects)
                    manager->launchIntoContainer(child.get(), launched, false);
                launched->start();
            }
        }
    }
    // Outside the condition, so the effect also ends when it found no targets or had no
    // definition, container or manager.
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
