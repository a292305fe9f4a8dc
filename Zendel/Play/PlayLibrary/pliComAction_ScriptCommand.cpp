/*
 * Ties a command kind whose one field is a text, name, into the library. Archive and copy
 * callbacks sit in a table that also leads to the command record, and the type definition hands
 * that table to the library. The property table offers the name to the editor through the text
 * accessors.
 */
#include "Play/PlayLibrary/pliComAction_ScriptCommand.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/pliCommandContext.h"
#include "Play/PlayLibrary/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_ScriptCommand*>(element);
    // The version object comes before the field, so the section's type name and version are dealt
    // with ahead of its content.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_ScriptCommand::getStaticMetadata(), element));
    // "Name" is the key in the archive; changing it would no longer match data stored under the
    // old key.
    pliCommandActionLibItem::serializeText(archive, "Name", record.name);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_ScriptCommand*>(sourceElement);
    auto& target = *static_cast<pliComAction_ScriptCommand*>(targetElement);
    target.name.assign(source.name.get());
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliComAction_ScriptCommand::s_definition);
} // namespace

// constinit demands compile-time initialisation, so the record is complete before any dynamic
// initialiser runs, whichever source file that is in.
constinit pliCommandActionLibItemDefinition
    pliComAction_ScriptCommand::s_definition(&pliComAction_ScriptCommand_Metadata::s_instance, nullptr, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ScriptCommand, "ScriptCommand", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("SCRIPTCOMMAND\\Name", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_ScriptCommand::name>,
                            &pliLibPropertyAccessor::setText<&pliComAction_ScriptCommand::name>, 0, 0, 0, nullptr),
     true);
// The final 1 is the number of entries in s_properties and must change with the array.
gcoLibPropertyTable s_propertyTable("ScriptCommand", &pliComAction_ScriptCommand_Metadata::s_instance, s_properties, 1);
} // namespace
} // namespace ZendelGame
