#include "Play/PlayLibrary/Skills/pliRandomSkill.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviour.h"

namespace ZendelGame
{
namespace
{
using Record = pliRandomSkill;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    pliBehaviour::serializeLibString(archive, "id_skill", record.id_skill);
    pliBehaviour::serializeEnum(archive, "purpose", record.purpose.m_value, pliLibESkillPurposeEnumDict);
    pliBehaviour::serializeWord(archive, "weight", record.weight.m_value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    target.id_skill.assign(source.id_skill);
    target.purpose = source.purpose;
    target.weight = source.weight;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliRandomSkill, "randomSkill", &s_callbacks)
} // namespace ZendelGame
