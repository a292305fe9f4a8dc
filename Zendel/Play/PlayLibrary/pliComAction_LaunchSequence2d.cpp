/*
 * Ties a command kind with one text field, sequenceId, into the library. The type definition
 * carries a callback table with the copy and serialize functions and the command record, which
 * getDefinition later finds through the element's metadata. The property table at the end exposes
 * the same field for editing.
 */
#include "Play/PlayLibrary/pliComAction_LaunchSequence2d.h"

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
    // The cast is unchecked: the element must be of this kind, which holds because the table is
    // attached to this type.
    auto& record = *static_cast<pliComAction_LaunchSequence2d*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchSequence2d::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "SequenceId", record.sequenceId);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchSequence2d*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchSequence2d*>(targetElement);
    // A field added to this kind needs a line here and in serializeKind, or copies and archives
    // lose it.
    target.sequenceId.assign(source.sequenceId.get());
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliComAction_LaunchSequence2d::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchSequence2d::s_definition(&pliComAction_LaunchSequence2d_Metadata::s_instance, nullptr, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchSequence2d, "LaunchSequence2d", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("DIALOG\\SequenceId", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
// The comma expression runs init during static initialisation and then yields true. It must stay
// below s_property0, since objects in one source file are initialised in the order of their
// definitions.
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_LaunchSequence2d::sequenceId>,
                            &pliLibPropertyAccessor::setText<&pliComAction_LaunchSequence2d::sequenceId>, 0, 0, 0,
                            nullptr),
     true);
gcoLibPropertyTable s_propertyTable("LaunchSequence2d", &pliComAction_LaunchSequence2d_Metadata::s_instance,
                                    s_properties, 1);
} // namespace
} // namespace ZendelGame
