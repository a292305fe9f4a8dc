/*
 * Resolves which actor should enter a fight and who stands against it, then offers the resulting
 * characters to the fight manager. The choice comes first and depends on the record's two flags
 * and its name; the second step expands the actor by its type, so that a squad or a player can
 * stand for several characters. Each of them passes through engageAgainst, which asks the manager
 * before doing anything. The rest registers the kind for copying, archiving and editing.
 */
#include "Play/PlayLibrary/Commands/pliComAction_AddToFight.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Shared by reading and writing. `element` must be of this kind, as the cast is unchecked.
bool comAction_AddToFightSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_AddToFight*>(element);
    gcoArchiveVersion version(
        archive, 3,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_AddToFight::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    // Fields are present by version: a stored 1 has only the name, a stored 2 adds onSelf, and a
    // stored 3 has onTarget too. Fields that are not read keep the value the record already has.
    const uint32_t stored = version.getStoredVersion();
    pliCommandActionLibItem::serializeText(archive, "ActorNameToAdd", record.actorName);
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeWord(archive, "onSelf", record.onSelf.m_value);
    // A further field would need a higher version number above and its own test here, placed after
    // the present ones, to keep stored records readable.
    if (!reading || stored >= 3)
        pliCommandActionLibItem::serializeWord(archive, "onTarget", record.onTarget.m_value);
    return true;
}

// Takes over the name and both flags as they are, even if both flags are set; the choice between
// them is made in execute.
void comAction_AddToFightCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_AddToFight*>(sourceElement);
    auto& target = *static_cast<pliComAction_AddToFight*>(targetElement);
    target.actorName.assign(source.actorName.get());
    target.onSelf = source.onSelf;
    target.onTarget = source.onTarget;
}

// The two null arguments are callbacks this kind does not supply.
gliLibInstanciableEltDef s_comAction_AddToFightCallbacks(&comAction_AddToFightCopyKind,
                                                         &comAction_AddToFightSerializeKind, nullptr, nullptr,
                                                         &pliComAction_AddToFight::s_definition);
} // namespace

// Constant initialized, so its address and contents are valid before any dynamic initializer runs.
constinit pliCommandActionLibItemDefinition
    pliComAction_AddToFight::s_definition(&pliComAction_AddToFight_Metadata::s_instance,
                                          &pliComAction_AddToFight::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_AddToFight, "AddToFight", &s_comAction_AddToFightCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_AddToFightProperty0("ADDTOFIGHT\\ActorNameToAdd", nullptr, gcoPropertyType::TEXT,
                                                      false);
gcoPropertyDescriptor s_comAction_AddToFightProperty1("ADDTOFIGHT\\OnSelf", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_comAction_AddToFightProperty2("ADDTOFIGHT\\OnTarget", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_AddToFightProperties[] = {
    &s_comAction_AddToFightProperty0, &s_comAction_AddToFightProperty1, &s_comAction_AddToFightProperty2};
// Binds each descriptor to its field while static objects are being initialized; the bool's value
// is not read in this file. The flags use the flag accessors, the name the text accessors. Moving
// this above the descriptors would call init on objects not yet constructed.
[[maybe_unused]] const bool s_comAction_AddToFightPropertiesReady =
    (s_comAction_AddToFightProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_AddToFight::actorName>,
                                                &pliLibPropertyAccessor::setText<&pliComAction_AddToFight::actorName>,
                                                0, 0, 0, nullptr),
     s_comAction_AddToFightProperty1.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_AddToFight::onSelf>,
                                                &pliLibPropertyAccessor::setFlag<&pliComAction_AddToFight::onSelf>, 0,
                                                0, 0, nullptr),
     s_comAction_AddToFightProperty2.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_AddToFight::onTarget>,
                                                &pliLibPropertyAccessor::setFlag<&pliComAction_AddToFight::onTarget>, 0,
                                                0, 0, nullptr),
     true);
// The count 3 must stay equal to the number of descriptor pointers.
gcoLibPropertyTable s_comAction_AddToFightPropertyTable("AddToFight", &pliComAction_AddToFight_Metadata::s_instance,
                                                        s_comAction_AddToFightProperties, 3);
} // namespace

namespace
{
// The actor joins against the opponent when the fight manager accepts it.
void engageAgainst(pgmFightManager& fights, gcoGameActor* actor, gcoGameActor* opponent)
{
    // The null test comes first, so the manager is never asked about a null actor. An actor the
    // manager refuses is passed over without any effect on the others.
    if (actor && fights.canJoinFight(actor, true))
        fights.areOpponents(actor, opponent);
}
} // namespace

bool pliComAction_AddToFight::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_AddToFight*>(command);
    gcoGameLevelObject* actor = nullptr;
    // The target is the opponent unless the onTarget branch replaces it.
    gcoGameActor* opponent = context.target;
    // onSelf is tested first and wins if both flags are set. The name counts only if both are off.
    if (self->onSelf)
    {
        actor = context.subject;
        opponent = context.target;
    }
    else if (self->onTarget)
    {
        actor = context.target;
        // The subject is a level object and need not be a game actor, so it is converted by type
        // before it can serve as the opponent.
        opponent = gcoInstanceAs<gcoGameActor>(static_cast<gcoGameObject*>(context.subject));
    }
    else
    {
        // With no flag set the name is the only way to an actor, so a null or empty one ends the
        // command with false.
        const char* name = self->actorName.get();
        if (!name || !name[0])
            return false;
        actor = pgmFindGameActor(context.world, name);
    }
    if (!actor)
        return false;
    // Fetched only after the actor is known: a missing actor gives false, while a missing manager
    // gives true with no one added.
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fights)
        return true;
    // The first matching type decides, and the later branches are not tried. An actor of none of
    // these types brings no one in, and the command still returns true.
    if (const pgmGAcSquad* squad = gcoInstanceAs<pgmGAcSquad>(static_cast<gcoGameObject*>(actor)))
    {
        CommonCore::zdVector<pgmGAcCharacter*> members;
        squad->collectMembers(members);
        for (pgmGAcCharacter* member : members)
            engageAgainst(*fights, member, opponent);
    }
    else if (const auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(static_cast<gcoGameObject*>(actor)))
        engageAgainst(*fights, spawn->getSpawnedCharacter(), opponent);
    else if (auto* player = gcoInstanceAs<pgmGAcPlayer>(static_cast<gcoGameObject*>(actor)))
    {
        // The player is offered before the party and does not depend on the game state; if none is
        // found, only the player is offered. With three party characters, indices 0 to 2 follow.
        engageAgainst(*fights, player, opponent);
        if (const pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world))
            for (uint32_t i = 0; i < gameState->getPlayerCharacterCount(); ++i)
                engageAgainst(*fights, gameState->getPlayerCharacter(i), opponent);
    }
    else if (auto* character = gcoInstanceAs<pgmGAcCharacter>(static_cast<gcoGameObject*>(actor)))
        engageAgainst(*fights, character, opponent);
    return true;
}
} // namespace ZendelGame
