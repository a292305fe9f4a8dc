/*
 * Connects one command kind to the running game, to archives and to the editor. The type
 * definition carries the callbacks, which hold the copy and serialize functions and point to
 * s_definition; that record in turn names execute. Running the command finds the game state in the
 * context's world and hands the record's fields to its reputation controller. The descriptors at
 * the end give the editor access to the same fields.
 */
#include "Play/PlayLibrary/Commands/pliComAction_AddAttitude.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// One path serves reading and writing, so both directions keep the same field order. The cast is
// unchecked: `element` must be a pliComAction_AddAttitude.
bool comAction_AddAttitudeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_AddAttitude*>(element);
    // Set up before the fields, because the stored version it yields decides how the attitude type
    // is handled below.
    gcoArchiveVersion version(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_AddAttitude::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    pliCommandActionLibItem::serializeText(archive, "CharName", record.charName);
    // The last argument is true only while reading a record stored below version 2: a stored 1
    // gives true, a stored 2 gives false, and writing gives false whatever the version.
    pliCommandActionLibItem::serializeEnum(archive, "AttitudeType", record.type.m_value, pliLibEAttitudeTypeEnumDict,
                                           reading && stored < 2);
    pliCommandActionLibItem::serializeFloatBits(archive, "Value", record.value.m_value);
    return true;
}

// Copies just the fields this kind adds; a field added to the record must be added here too, or
// copies will keep their old value for it.
void comAction_AddAttitudeCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_AddAttitude*>(sourceElement);
    auto& target = *static_cast<pliComAction_AddAttitude*>(targetElement);
    target.charName.assign(source.charName.get());
    target.type = source.type;
    target.value = source.value;
}

gliLibInstanciableEltDef s_comAction_AddAttitudeCallbacks(&comAction_AddAttitudeCopyKind,
                                                          &comAction_AddAttitudeSerializeKind, nullptr, nullptr,
                                                          &pliComAction_AddAttitude::s_definition);
} // namespace

// constinit forces constant initialization, so the record is complete before dynamic initializers
// run in any source file.
constinit pliCommandActionLibItemDefinition
    pliComAction_AddAttitude::s_definition(&pliComAction_AddAttitude_Metadata::s_instance,
                                           &pliComAction_AddAttitude::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_AddAttitude, "AddAttitude", &s_comAction_AddAttitudeCallbacks)

bool pliComAction_AddAttitude::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_AddAttitude*>(command);
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // A world without a game state and a game state without a controller end the same way: false,
    // with no attitude touched.
    pgmGCoReputationController* reputations = gameState ? gameState->getReputationController() : nullptr;
    if (!reputations)
        return false;
    reputations->addAttitude(action.charName.get(), action.type.m_value, action.value);
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_AddAttitudeProperty0("ADDATTITUDE\\AttCharName", nullptr, gcoPropertyType::TEXT,
                                                       false);
gcoPropertyDescriptor s_comAction_AddAttitudeProperty1("ADDATTITUDE\\Attitude", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_comAction_AddAttitudeProperty2("ADDATTITUDE\\AttValue", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor* const s_comAction_AddAttitudeProperties[] = {
    &s_comAction_AddAttitudeProperty0, &s_comAction_AddAttitudeProperty1, &s_comAction_AddAttitudeProperty2};
// The bool exists only to run the init calls during static initialization. Objects of one source
// file are initialized from top to bottom, so this must stay below the descriptors it fills and
// above the table that takes them.
[[maybe_unused]] const bool s_comAction_AddAttitudePropertiesReady =
    (s_comAction_AddAttitudeProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_AddAttitude::charName>,
                                                 &pliLibPropertyAccessor::setText<&pliComAction_AddAttitude::charName>,
                                                 0, 0, 0, nullptr),
     s_comAction_AddAttitudeProperty1.value.init(&pliLibPropertyAccessor::getInt<&pliComAction_AddAttitude::type>,
                                                 &pliLibPropertyAccessor::setInt<&pliComAction_AddAttitude::type>, 0, 0,
                                                 0, pliLibEAttitudeTypeEnumDict),
     s_comAction_AddAttitudeProperty2.value.init(&pliLibPropertyAccessor::getFloat<&pliComAction_AddAttitude::value>,
                                                 &pliLibPropertyAccessor::setFloat<&pliComAction_AddAttitude::value>, 0,
                                                 0, 0, nullptr),
     true);
// The count must match the descriptor array above.
gcoLibPropertyTable s_comAction_AddAttitudePropertyTable("AddAttitude", &pliComAction_AddAttitude_Metadata::s_instance,
                                                         s_comAction_AddAttitudeProperties, 3);
} // namespace
} // namespace ZendelGame
