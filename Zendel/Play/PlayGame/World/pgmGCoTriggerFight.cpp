/*
 * Brings characters into and out of fights as they come inside a trigger carried by an actor.
 * acceptsObject filters who may come in, the enter and leave calls start or end a character's part
 * in the fight, and onGameEvent repeats that decision for those already inside. The fight manager
 * and the game state are looked up on each call, and without a manager nobody joins or leaves.
 * Separately, the trigger collects the interactions inside that would let the controlled character
 * assassinate someone.
 */
#include "Play/PlayGame/World/pgmGCoTriggerFight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/Commands/pliComAction_Assassinate.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoTriggerFight::s_classDefinition;

const char* pgmGCoTriggerFight::getRegisteredName() { return "TriggerFight"; }

gcoGameObject* pgmGCoTriggerFight::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoTriggerFight>("PlayGame\\pgmGCoTriggerFight.cpp", __LINE__,
                                                  static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoTriggerFightRegistered =
    pgmGCoTriggerFight::s_classDefinition.initWithArgFactory(
        &gcoDynamicTrigger::s_classDefinition, sizeof(pgmGCoTriggerFight), &pgmGCoTriggerFight::getRegisteredName,
        &pgmGCoTriggerFight::createWithArg);

namespace
{
// Finds the game state through the owner's world. The result is null when the owner is no game
// actor or no state is found, so a state in hand also proves that the owner is an actor.
pgmGAcGameState* gCoTriggerFightGameStateOf(const gcoGameObject* owner)
{
    const auto* actor = gcoInstanceAs<gcoGameActor>(const_cast<gcoGameObject*>(owner));
    return actor ? pgmGAcGameState::findInWorld(actor->getWorld()) : nullptr;
}

// A single matching command is enough. Both the list's own and its external commands are searched,
// and null entries are skipped in each.
bool assassinates(const pgmActionList& actions)
{
    const CommonCore::zdLibElementMetadata* kind = pliComAction_Assassinate::getStaticMetadata();
    for (int32_t i = 0; i < actions.getOwnCount(); ++i)
        if (const pliCommandActionLibItem* action = actions.getOwnAction(i); action && action->isKindOf(kind))
            return true;
    for (int32_t i = 0; i < actions.getExternalCount(); ++i)
        if (const pliCommandActionLibItem* action = actions.getExternalAction(i); action && action->isKindOf(kind))
            return true;
    return false;
}

// A party member or companion that can fight joins as an ally, with no source.
void enlistAlly(pgmFightManager& fights, gcoGameActor* member)
{
    if (member && fights.canJoinFight(member, true))
        fights.addActorWithSources(member, pgmFightSide_ALLY, 0);
}
} // namespace

pgmGCoTriggerFight::pgmGCoTriggerFight(Zendel::zdiEngineId engineComponent) : gcoDynamicTrigger(engineComponent)
{
    // Stay events are not requested; what changes while a character is inside is picked up by
    // onGameEvent instead.
    setEventMask(kEventEnter | kEventLeave);
}

bool pgmGCoTriggerFight::acceptsObject(gcoGameActor* actor)
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    const pgmGAcGameState* gameState = gCoTriggerFightGameStateOf(getOwner());
    if (!fights || !actor || !gameState || !pgmFightManager::isFightGameType(gameState->getGameType()))
        return false;
    if (fights->isNoFight())
        return false;
    // Not null here: the game state above was found through the same cast.
    const auto* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    if (!fights->canJoinFight(owner, true) || !actor->isEnabled())
        return false;
    // The party's own members (its other player characters as much as its
    // companions) join a fight with the party, never as the one it is
    // fought with: one that offers its side through a FIGHT interaction
    // would otherwise start a fight of allies alone.
    return !gameState->isCompanion(actor) && !gameState->isPlayerCharacter(actor);
}

void pgmGCoTriggerFight::onObjectEnter(gcoGameActor* actor)
{
    if (pgmGAcCharacter::fromActor(actor))
        startFightWith(actor);
}

void pgmGCoTriggerFight::onObjectLeave(gcoGameActor* actor)
{
    if (pgmGAcCharacter::fromActor(actor))
        leaveFight(actor);
}

bool pgmGCoTriggerFight::acceptsMessage(const gcoGameEvent* event)
{
    return !(event && event->kind == gcoGameEventKind::GAMEPLAY &&
             event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED);
}

void pgmGCoTriggerFight::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // An equipment change is withheld from the base class but is still a gameplay event, so it
    // does reach the loop below.
    if (acceptsMessage(event))
        gcoDynamicTrigger::onGameEvent(event);
    if (event->kind != gcoGameEventKind::GAMEPLAY)
        return;
    // By index: joining or leaving may make an actor drop out.
    for (int32_t i = 0; i < getInsideCount(); ++i)
    {
        gcoGameActor* actor = pgmGAcCharacter::fromActor(getInside(i));
        if (!actor)
            continue;
        if (pgmFightManager::hasFightInteraction(actor))
            startFightWith(actor);
        else
            leaveFight(actor);
    }
}

void pgmGCoTriggerFight::startFightWith(gcoGameActor* actor)
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    pgmInteraction* offered = nullptr;
    // The call can succeed and still leave offered null, which is why the side below has two
    // sources.
    if (!fights || !actor || !fights->canJoinFight(actor, true, &offered))
        return;
    // A player may join without an offer of its own: it keeps its party side.
    const int32_t side = offered ? offered->getFightTeam() : fights->getSideOf(actor);
    // The side was read above, before the party joins. Members who cannot fight are passed over,
    // and without a game state the character is added alone.
    if (pgmGAcGameState* gameState = gCoTriggerFightGameStateOf(getOwner()))
    {
        for (uint32_t i = 0; i < gameState->getPlayerCharacterCount(); ++i)
            enlistAlly(*fights, gameState->getPlayerCharacter(i));
        for (uint32_t i = 0; i < gameState->getCompanionCount(); ++i)
            enlistAlly(*fights, gameState->getCompanion(i));
    }
    const auto* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    // Added with the carrier's bit, the same one leaveFight takes away; the allies above are added
    // with 0 and so carry no bit from this trigger.
    fights->addActorWithSources(actor, side, pgmGAcSpawn::initiatorBitOf(owner));
}

void pgmGCoTriggerFight::leaveFight(gcoGameActor* actor)
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fights || !actor || fights->getEngagement(actor) != pgmFightEngagement_NONE)
        return;
    const auto* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    fights->removeActorSources(actor, pgmGAcSpawn::initiatorBitOf(owner));
}

bool pgmGCoTriggerFight::hasAssassinations()
{
    // collectAssassinations only appends, so without this the results of earlier calls would pile
    // up.
    m_assassinations.clear();
    collectAssassinations(m_assassinations);
    return !m_assassinations.isEmpty();
}

void pgmGCoTriggerFight::collectAssassinations(CommonCore::zdVector<pgmInteractionRef>& list)
{
    const pgmGAcGameState* gameState = gCoTriggerFightGameStateOf(getOwner());
    pgmGAcCharacter* assassin = gameState ? gameState->getControlledCharacter() : nullptr;
    pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(assassin);
    const pliSkill* skill = pgmGCoSkillController::findSkillDefinition(kAssassinationSkill);
    // Returns before the list is touched, so a missing skill or one already running adds no
    // entries. The null test on skills must come before the calls made on it.
    if (!skill || !skills || skills->getCurrentSkill() || !skills->hasSkillNamed(kAssassinationSkill))
        return;
    auto* carrier = gcoInstanceAs<gcoGameActor>(getOwner());
    for (int32_t k = 0; k < getInsideCount(); ++k)
    {
        pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(getInside(k));
        if (!controller)
            continue;
        for (int32_t i = 0; i < controller->getInteractionCount(); ++i)
        {
            pgmInteraction* interaction = controller->getInteraction(i);
            if (!interaction || interaction->getInteractionType() == pliLibEInteractionType_NONE ||
                !assassinates(interaction->getActions()))
                continue;
            gcoGameActor* victim = interaction->getOwnerActor();
            // Two actors are involved: the target is judged for the controlled character, the
            // availability for the carrier, and these may differ.
            if (!pgmFightInstance::isValidSkillTarget(skill, assassin, victim, 0, nullptr) ||
                !interaction->isAvailable(carrier))
                continue;
            // A reference names the controller and a position in it, not the interaction itself,
            // so it fits only while that controller keeps its interactions in the same order. If
            // the first and third of three interactions qualify, the indices 0 and 2 are added.
            pgmInteractionRef ref;
            ref.controller = controller;
            ref.index = i;
            list.pushBack(ref);
        }
    }
}
} // namespace ZendelGame
