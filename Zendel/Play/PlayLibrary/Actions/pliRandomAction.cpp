/*
 * Defines the pliRandomAction library type together with its own copy and serialize callbacks,
 * which handle the same three fields: id, type and weight. A field added to the record must be
 * added to both callbacks.
 */
#include "Play/PlayLibrary/Actions/pliRandomAction.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/AI/pliBehaviour.h"

namespace ZendelGame
{
namespace
{
using RandomActionRecord = pliRandomAction;

bool randomActionSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The cast is unchecked, so the element must really be a pliRandomAction.
    auto& record = *static_cast<RandomActionRecord*>(element);
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, RandomActionRecord::getStaticMetadata(), element));
    // The order of these calls is the order of the fields in the archive.
    pliBehaviour::serializeLibString(archive, "id_action", record.id_action);
    pliBehaviour::serializeEnum(archive, "type", record.type.m_value, pliLibEActionTypeEnumDict);
    pliBehaviour::serializeWord(archive, "weight", record.weight.m_value);
    return true;
}

void randomActionCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const RandomActionRecord*>(sourceElement);
    auto& target = *static_cast<RandomActionRecord*>(targetElement);
    // Only the record's own fields are assigned; the base part is left alone.
    target.id_action.assign(source.id_action);
    target.type = source.type;
    target.weight = source.weight;
}

gliLibInstanciableEltDef s_randomActionCallbacks(&randomActionCopyKind, &randomActionSerializeKind, nullptr, nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliRandomAction, "randomAction", &s_randomActionCallbacks)
} // namespace ZendelGame
