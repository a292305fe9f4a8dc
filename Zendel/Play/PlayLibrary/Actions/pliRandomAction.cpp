#include "Play/PlayLibrary/Actions/pliRandomAction.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviour.h"

namespace ZendelGame
{
namespace
{
using Record = pliRandomAction;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    pliBehaviour::serializeLibString(archive, "id_action", record.id_action);
    pliBehaviour::serializeEnum(archive, "type", record.type.m_value, pliLibEActionTypeEnumDict);
    pliBehaviour::serializeWord(archive, "weight", record.weight.m_value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    target.id_action.assign(source.id_action);
    target.type = source.type;
    target.weight = source.weight;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliRandomAction, "randomAction", &s_callbacks)
} // namespace ZendelGame
