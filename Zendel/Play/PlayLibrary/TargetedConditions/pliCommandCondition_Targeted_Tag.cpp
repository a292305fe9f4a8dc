/*
 * Answers whether an actor's character carries the tag text stored in the condition. The check
 * function passes testActor to checkTargets, and testActor compares the character's tag with the
 * condition's one text field. That same field is what the copy and serialize callbacks and the
 * editor property work on, so a change to it touches all of these places.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Tag.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_TagSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_Tag*>(element);
    // The version object is created before the field is serialized, for reading and writing alike,
    // so this order is part of the stored layout. The stored version is not looked at, as there is
    // a single layout.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_Tag::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "value", record.value);
    return true;
}

// The text is assigned from the source's characters, and nothing of the base type is copied here.
void commandCondition_Targeted_TagCopyKind(const gliLibInstanciableElt* sourceElement,
                                           gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_Tag*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_Tag*>(targetElement);
    target.value.assign(source.value.get());
}

gliLibInstanciableEltDef s_commandCondition_Targeted_TagCallbacks(&commandCondition_Targeted_TagCopyKind,
                                                                  &commandCondition_Targeted_TagSerializeKind, nullptr,
                                                                  nullptr,
                                                                  &pliCommandCondition_Targeted_Tag::s_definition);

// Adds nothing of its own to the outcome: how the answers for several actors combine is left to
// checkTargets, and testActor judges one actor at a time.
bool commandCondition_Targeted_TagCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                            const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context, &pliCommandCondition_Targeted_Tag::testActor);
}
} // namespace

// The address of this record is already used by the callbacks above. That is sound because
// constinit gives it its contents before any code runs.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_Tag::s_definition(&pliCommandCondition_Targeted_Tag_Metadata::s_instance,
                                                   &commandCondition_Targeted_TagCheckKind, false,
                                                   &pliCommandCondition_Targeted_Tag::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_Tag, "tag", &s_commandCondition_Targeted_TagCallbacks)

bool pliCommandCondition_Targeted_Tag::testActor(const pliCommandCondition_Targeted& targeted,
                                                 const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& condition = static_cast<const pliCommandCondition_Targeted_Tag&>(targeted);
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // The null test must come first, since the tag is read through the pointer. An actor that is
    // no character therefore fails whatever text the condition holds.
    return character && CommonCore::zdStringUtil::isEqual(character->getCharacterTag().c_str(), condition.value.get());
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_TagProperty0("TARGETEDTAG\\Tag", nullptr, gcoPropertyType::TEXT,
                                                               false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_TagProperties[] = {&s_commandCondition_Targeted_TagProperty0};
// Initialising this otherwise unread bool is what connects the descriptor to the value field. The
// getter and setter take the member pointer as a template argument, so renaming the field breaks
// the build here instead of failing at run time.
[[maybe_unused]] const bool s_commandCondition_Targeted_TagPropertiesReady =
    (s_commandCondition_Targeted_TagProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_Tag::value>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_Tag::value>, 0, 0, 0, nullptr),
     true);
// The count of 1 matches the single entry in the array above and has to grow with it.
gcoLibPropertyTable s_commandCondition_Targeted_TagPropertyTable("pliCommandCondition_Targeted_Tag",
                                                                 &pliCommandCondition_Targeted_Tag_Metadata::s_instance,
                                                                 s_commandCondition_Targeted_TagProperties, 1);
} // namespace
} // namespace ZendelGame
