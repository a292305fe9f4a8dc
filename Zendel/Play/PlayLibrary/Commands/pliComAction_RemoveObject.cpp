/*
 * Takes units of a named item out of the inventory that belongs to the world's game state. The
 * record holds the item id and a count, which the callbacks object can copy and archive and the
 * property table shows in the editor. execute finds the game state through the context's world, so
 * the command's subject and target play no part in choosing the inventory.
 */
#include "Play/PlayLibrary/Commands/pliComAction_RemoveObject.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Expects an element of exactly this record's layout, as the cast is not checked. The id and the
// count are handled while the version object is alive.
bool comAction_RemoveObjectSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_RemoveObject*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_RemoveObject::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "ItemID", record.itemId);
    pliCommandActionLibItem::serializeInt(archive, "Count", record.count.m_value);
    return true;
}

// Both fields are needed for an equal copy: if the count were left out, a record set to 3 could be
// copied into one that still holds the default -1 and would then take every unit.
void comAction_RemoveObjectCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_RemoveObject*>(sourceElement);
    auto& target = *static_cast<pliComAction_RemoveObject*>(targetElement);
    target.itemId.assign(source.itemId.get());
    target.count = source.count;
}

gliLibInstanciableEltDef s_comAction_RemoveObjectCallbacks(&comAction_RemoveObjectCopyKind,
                                                           &comAction_RemoveObjectSerializeKind, nullptr, nullptr,
                                                           &pliComAction_RemoveObject::s_definition);
} // namespace

// The record is constant-initialized, so its address and contents are valid for any static
// initializer that uses them.
constinit pliCommandActionLibItemDefinition
    pliComAction_RemoveObject::s_definition(&pliComAction_RemoveObject_Metadata::s_instance,
                                            &pliComAction_RemoveObject::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_RemoveObject, "RemoveObject", &s_comAction_RemoveObjectCallbacks)

bool pliComAction_RemoveObject::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_RemoveObject*>(command);
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // False is kept for a command that can't be tried at all: no item id, or no game state in this
    // world.
    if (isEmptyText(action.itemId.get()) || !gameState)
        return false;
    // A game state without inventory has nothing to give back; -1 takes
    // every unit held.
    pgmRemoveInventoryItemByName(action.itemId.get(), action.count, gameState);
    // True means that the removal was requested. How many units were held or taken doesn't change
    // it.
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_RemoveObjectProperty0("DIALOG\\ItemID", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_RemoveObjectProperty1("DIALOG\\Count", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_comAction_RemoveObjectProperties[] = {&s_comAction_RemoveObjectProperty0,
                                                                     &s_comAction_RemoveObjectProperty1};
// Text and number fields need different accessor pairs: getText and setText for the id, getInt and
// setInt for the count. The calls run while this unused bool is initialized, ahead of the table
// below.
[[maybe_unused]] const bool s_comAction_RemoveObjectPropertiesReady =
    (s_comAction_RemoveObjectProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_RemoveObject::itemId>,
                                                  &pliLibPropertyAccessor::setText<&pliComAction_RemoveObject::itemId>,
                                                  0, 0, 0, nullptr),
     s_comAction_RemoveObjectProperty1.value.init(&pliLibPropertyAccessor::getInt<&pliComAction_RemoveObject::count>,
                                                  &pliLibPropertyAccessor::setInt<&pliComAction_RemoveObject::count>, 0,
                                                  0, 0, nullptr),
     true);
// The 2 counts the entries of the array above and must change with them.
gcoLibPropertyTable s_comAction_RemoveObjectPropertyTable("RemoveObject",
                                                          &pliComAction_RemoveObject_Metadata::s_instance,
                                                          s_comAction_RemoveObjectProperties, 2);
} // namespace
} // namespace ZendelGame
