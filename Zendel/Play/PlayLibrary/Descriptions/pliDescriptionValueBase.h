#pragma once
// pliDescriptionValueBase: the base of the value definitions of a
// description line. Each computes one value when the line is evaluated: a
// number printed in its unit, or a localisation key. A computed value equal
// to "disableValue" marks its line.
//
// A kind's computation is no virtual operation of the record (records carry
// only their type word): each kind registers a function with its metadata
// (pliDescriptionValueKind), found through the record's metadata. A kind
// without one computes nothing.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdLibMetadataLinkNode.h"
#include "Play/PlayLibrary/Descriptions/pliLibEDecriptionValueUnit.h"

namespace ZendelGame
{
class pliConditionContext;
class pliDescriptionValueResult;
struct pliDescriptionValueBase;

// A kind's computation: writes the result of the definition for the context.
using pliDescriptionValueCompute = void (*)(const pliDescriptionValueBase* definition,
                                            const pliConditionContext& context, pliDescriptionValueResult* result);

#define pliDescriptionValueBase_FIELDS(F)                                                                              \
    F(4, unit, zdLibEnum<pliLibEDecriptionValueUnit>, Optional, pliLibEDecriptionValueUnit_NONE)                       \
    F(8, disableValue, zdLibFloat, Optional, 0.0f)
ZD_LIB_VIRTUAL_TYPE(pliDescriptionValueBase, 12);
struct pliDescriptionValueBase : pliDescriptionValueBase_Base
{
    // The key of the computation among a kind's callbacks.
    static constexpr uint32_t kComputeKey = 0;

    // The computation of the definition's kind, or null (null definition, a
    // kind without one).
    static pliDescriptionValueCompute findCompute(const pliDescriptionValueBase* definition);
    // Sets the result to value 0, no text and the definition's unit, then
    // runs the kind's computation. False, and the result untouched, for a null
    // definition or a kind without computation.
    static bool compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                        pliDescriptionValueResult& result);
};

// The registration of a kind's computation: a static object of the kind's
// source, built after the kind's metadata.
class pliDescriptionValueKind
{
public:
    pliDescriptionValueKind(CommonCore::zdLibElementMetadata* metadata, pliDescriptionValueCompute compute);
    pliDescriptionValueKind(const pliDescriptionValueKind&) = delete;
    pliDescriptionValueKind& operator=(const pliDescriptionValueKind&) = delete;

private:
    CommonCore::zdLibMetadataLinkNode* m_head = nullptr; // first: the node pushes itself on it
    CommonCore::zdLibMetadataLinkNode m_node;
    CommonCore::zdLibMetadataCallbackTable m_table;
};
} // namespace ZendelGame
