/*
 * Adds a character found in the world to the session's companions at a given slot. The type
 * definition links the type to its callbacks and, through them, to s_definition, which names
 * execute. Executing turns the record's name into a character and passes it with the slot to the
 * session manager. Archive functions, copying and editor properties all work on the same two
 * fields.
 */
#include "Play/PlayLibrary/Commands/pliComAction_AddToTeam.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
namespace
{
// The same calls serve both directions, so name and slot keep one order. The unchecked cast
// requires `element` to be of this kind.
bool comAction_AddToTeamSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_AddToTeam*>(element);
    // Created before the fields so the version is dealt with first. There is no version test
    // below: both fields are read whatever version was stored.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_AddToTeam::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "CharName", record.charName);
    pliCommandActionLibItem::serializeWord(archive, "Slot", record.slot.m_value);
    return true;
}

// Source and target must both be of this kind. A field left out here would keep the target's
// earlier value after a copy.
void comAction_AddToTeamCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_AddToTeam*>(sourceElement);
    auto& target = *static_cast<pliComAction_AddToTeam*>(targetElement);
    target.charName.assign(source.charName.get());
    target.slot = source.slot;
}

gliLibInstanciableEltDef s_comAction_AddToTeamCallbacks(&comAction_AddToTeamCopyKind, &comAction_AddToTeamSerializeKind,
                                                        nullptr, nullptr, &pliComAction_AddToTeam::s_definition);
} // namespace

// constinit rules out dynamic initialization, so the record does not depend on the order in which
// source files are initialized.
constinit pliCommandActionLibItemDefinition
    pliComAction_AddToTeam::s_definition(&pliComAction_AddToTeam_Metadata::s_instance, &pliComAction_AddToTeam::execute,
                                         0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_AddToTeam, "AddToTeam", &s_comAction_AddToTeamCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_AddToTeamProperty0("ADDTOTEAM\\CharName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_AddToTeamProperty1("ADDTOTEAM\\Slot", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_comAction_AddToTeamProperties[] = {&s_comAction_AddToTeamProperty0,
                                                                  &s_comAction_AddToTeamProperty1};
// The comma expression calls init on each descriptor and ends in true only to give the bool a
// value. It relies on the definition order in this file: descriptors, then this, then the table.
[[maybe_unused]] const bool s_comAction_AddToTeamPropertiesReady =
    (s_comAction_AddToTeamProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_AddToTeam::charName>,
                                               &pliLibPropertyAccessor::setText<&pliComAction_AddToTeam::charName>, 0,
                                               0, 0, nullptr),
     s_comAction_AddToTeamProperty1.value.init(&pliLibPropertyAccessor::getInt<&pliComAction_AddToTeam::slot>,
                                               &pliLibPropertyAccessor::setInt<&pliComAction_AddToTeam::slot>, 0, 0, 0,
                                               nullptr),
     true);
// The 2 has to follow the array above if a property is added or removed.
gcoLibPropertyTable s_comAction_AddToTeamPropertyTable("AddToTeam", &pliComAction_AddToTeam_Metadata::s_instance,
                                                       s_comAction_AddToTeamProperties, 2);
} // namespace

// Uses only the world from the context; subject and target play no part, so the character must be
// given by name.
bool pliComAction_AddToTeam::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_AddToTeam*>(command);
    // Lookup and conversion are chained, so an unknown name and an object that is not a character
    // meet the same null test and give false.
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(findObjectById(context.world, self->charName.get()));
    if (!character)
        return false;
    // A missing session manager is not treated as a failure: true means that the character was
    // found, not that a companion was added.
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->addSessionCompanion(self->slot, character);
    return true;
}
} // namespace ZendelGame
