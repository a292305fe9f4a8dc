/*
 * Switches the streaming target of a named world object on or off. The command holds the object's
 * name and the wanted state, filled by the archive, by a copy or through the two editor
 * properties. When execute runs, it looks the target up by name at that moment, so the command
 * keeps no pointer to it between runs. A failed lookup makes the command return false and changes
 * nothing.
 */
#include "Play/PlayLibrary/Commands/pliComAction_StreamingTargetEnable.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_StreamingTargetEnableSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_StreamingTargetEnable*>(element);
    // Version 1 covers the two fields below. A change to what is stored needs a higher number and
    // a branch on the stored version, as UnlockAchievement does.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliComAction_StreamingTargetEnable::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "TargetName", record.name);
    // The flag follows the name in both directions, because the same calls read and write;
    // changing their order changes the stored layout.
    pliCommandActionLibItem::serializeFlag(archive, "TargetEnabled", record.enabled);
    return true;
}

void comAction_StreamingTargetEnableCopyKind(const gliLibInstanciableElt* sourceElement,
                                             gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_StreamingTargetEnable*>(sourceElement);
    auto& target = *static_cast<pliComAction_StreamingTargetEnable*>(targetElement);
    // The text goes through assign and get, while the flag is a plain value and can be assigned
    // directly.
    target.name.assign(source.name.get());
    target.enabled = source.enabled;
}

// The copy callback comes before the serialize callback here, and the two null entries leave those
// slots without a callback. The last argument ties the type to the record that holds execute.
gliLibInstanciableEltDef s_comAction_StreamingTargetEnableCallbacks(&comAction_StreamingTargetEnableCopyKind,
                                                                    &comAction_StreamingTargetEnableSerializeKind,
                                                                    nullptr, nullptr,
                                                                    &pliComAction_StreamingTargetEnable::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_StreamingTargetEnable::s_definition(&pliComAction_StreamingTargetEnable_Metadata::s_instance,
                                                     &pliComAction_StreamingTargetEnable::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_StreamingTargetEnable, "StreamingTargetEnable",
                                  &s_comAction_StreamingTargetEnableCallbacks)

bool pliComAction_StreamingTargetEnable::execute(const pliCommandActionLibItem* command,
                                                 const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_StreamingTargetEnable*>(command);
    Zendel::zdiStreamingTarget* streamingTarget = findStreamingTarget(context.world, action.name.get());
    // The name may match no object with a streaming target, so the pointer has to be tested before
    // use.
    if (!streamingTarget)
        return false;
    // The interface takes the opposite sense of the field, hence the negation: enabled = true
    // calls setDisabled(false), and enabled = false calls setDisabled(true).
    streamingTarget->setDisabled(!action.enabled);
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_StreamingTargetEnableProperty0("STREAMINGTARGET\\TargetName", nullptr,
                                                                 gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_StreamingTargetEnableProperty1("STREAMINGTARGET\\TargetEnabled", nullptr,
                                                                 gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_StreamingTargetEnableProperties[] = {
    &s_comAction_StreamingTargetEnableProperty0, &s_comAction_StreamingTargetEnableProperty1};
// Each descriptor gets the accessor pair that fits its type: text accessors for name, flag
// accessors for enabled. The final true only gives the constant a value.
[[maybe_unused]] const bool s_comAction_StreamingTargetEnablePropertiesReady =
    (s_comAction_StreamingTargetEnableProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_StreamingTargetEnable::name>,
         &pliLibPropertyAccessor::setText<&pliComAction_StreamingTargetEnable::name>, 0, 0, 0, nullptr),
     s_comAction_StreamingTargetEnableProperty1.value.init(
         &pliLibPropertyAccessor::getFlag<&pliComAction_StreamingTargetEnable::enabled>,
         &pliLibPropertyAccessor::setFlag<&pliComAction_StreamingTargetEnable::enabled>, 0, 0, 0, nullptr),
     true);
// The count 2 is written by hand and must match the pointer array, so a new property means
// changing both.
gcoLibPropertyTable
    s_comAction_StreamingTargetEnablePropertyTable("StreamingTargetEnable",
                                                   &pliComAction_StreamingTargetEnable_Metadata::s_instance,
                                                   s_comAction_StreamingTargetEnableProperties, 2);
} // namespace
} // namespace ZendelGame
