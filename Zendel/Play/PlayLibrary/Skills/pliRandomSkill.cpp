/*
 * Gives the random-skill entry type its copy and serialize handlers. Both sit in one static
 * callback record, which the type definition at the end receives by address.
 */
#include "Play/PlayLibrary/Skills/pliRandomSkill.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviour.h"

namespace ZendelGame
{
namespace
{
using RandomSkillRecord = pliRandomSkill;

// The cast is unchecked, so this handler may only be registered for pliRandomSkill. The version
// section opens before the fields, and the order of the fields is part of the archive layout.
bool randomSkillSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<RandomSkillRecord*>(element);
    gcoArchiveVersion section(
        archive, 1, gliLibInstanciableElt::getSerialTypeName(archive, RandomSkillRecord::getStaticMetadata(), element));
    pliBehaviour::serializeLibString(archive, "id_skill", record.id_skill);
    pliBehaviour::serializeEnum(archive, "purpose", record.purpose.m_value, pliLibESkillPurposeEnumDict);
    pliBehaviour::serializeWord(archive, "weight", record.weight.m_value);
    return true;
}

// Copies the three fields this type adds; a field added to the type needs a line here and in the
// serializer.
void randomSkillCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const RandomSkillRecord*>(sourceElement);
    auto& target = *static_cast<RandomSkillRecord*>(targetElement);
    target.id_skill.assign(source.id_skill);
    target.purpose = source.purpose;
    target.weight = source.weight;
}

gliLibInstanciableEltDef s_randomSkillCallbacks(&randomSkillCopyKind, &randomSkillSerializeKind, nullptr, nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliRandomSkill, "randomSkill", &s_randomSkillCallbacks)
} // namespace ZendelGame
