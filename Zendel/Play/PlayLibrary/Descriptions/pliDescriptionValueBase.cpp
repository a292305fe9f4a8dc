/*
 * Finds and runs the computation of a value definition's kind. pliDescriptionValueKind stores the
 * function in a callback table tied to the kind's metadata, and findCompute gets it back through
 * the metadata of the record.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueBase, "value")

pliDescriptionValueCompute pliDescriptionValueBase::findCompute(const pliDescriptionValueBase* definition)
{
    if (!definition)
        return nullptr;
    // The table holds a generic callback type, so the pointer is cast back to the exact type it
    // was registered with before it is called.
    return reinterpret_cast<pliDescriptionValueCompute>(
        CommonCore::zdLibMetadataCallbackTable::findCallback(definition->getMetadata(), kComputeKey));
}

bool pliDescriptionValueBase::compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                                      pliDescriptionValueResult& result)
{
    pliDescriptionValueCompute function = findCompute(definition);
    if (!function)
        return false;
    // Resetting first means a computation that returns early leaves 0, not the value of an earlier
    // evaluation.
    result.reset(definition->unit.m_value);
    function(definition, context, &result);
    return true;
}

pliDescriptionValueKind::pliDescriptionValueKind(CommonCore::zdLibElementMetadata* metadata,
                                                 pliDescriptionValueCompute compute)
    : m_node(&m_head, pliDescriptionValueBase::kComputeKey,
             reinterpret_cast<CommonCore::zdLibMetadataCallback>(compute)),
      m_table(metadata, &m_head)
{
}
} // namespace ZendelGame
