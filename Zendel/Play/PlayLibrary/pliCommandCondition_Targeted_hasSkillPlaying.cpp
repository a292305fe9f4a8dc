/*
 * Ties a condition kind without fields of its own into the library. The type definition points to
 * a callback table, which in turn points to the kind's condition record; copying has nothing to
 * transfer.
 */
#include "Play/PlayLibrary/pliCommandCondition_Targeted_hasSkillPlaying.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Although nothing follows it, the section still carries its type name and version 1, so
    // fields added later can be told apart by version, as pliCommandCondition_Targeted_StateValue
    // does.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_hasSkillPlaying::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Targeted_hasSkillPlaying::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_Targeted_hasSkillPlaying::s_definition(
    &pliCommandCondition_Targeted_hasSkillPlaying_Metadata::s_instance, nullptr);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_hasSkillPlaying, "hasSkillPlaying", &s_callbacks)
} // namespace ZendelGame
