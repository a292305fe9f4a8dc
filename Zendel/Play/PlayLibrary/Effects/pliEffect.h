#pragma once
// pliEffect: the base of every effect definition: when the effect starts,
// whom it applies to, how long it lasts and the conditions that allow it.
//
// Effects are trees of definitions: effect sets hold child effects in order,
// indirections lead to an entry of the effect library ("library_effects.zli",
// pliEffectLibrary), the other kinds are leaves. pliEffectIterator lists the
// children of one node and pliEffectVisitor walks a whole tree.
//
// startFrame and duration count frames of 1/30 s; startFrame counts from the
// start of the containing run, or back from its end with END. A duration of
// -1 means no fixed duration.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
class pliConditionContext;

// Where startFrame counts from.
enum pliLibEEffectFrameRelativeToEnumDict : int32_t
{
    pliLibEEffectFrameRelativeToEnumDict_START = 0,
    pliLibEEffectFrameRelativeToEnumDict_END = 1,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectFrameRelativeToNames[] = {
    {"START", pliLibEEffectFrameRelativeToEnumDict_START},
    {"END", pliLibEEffectFrameRelativeToEnumDict_END},
    {nullptr, pliLibEEffectFrameRelativeToEnumDict_START},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectFrameRelativeToEnumDict)
{
    return pliLibEEffectFrameRelativeToNames;
}

// A bit set. SURVIVE_TO_CONTEXT is four bits (4 + 8 + 16 + 32) and holds
// STOP_SELF.
enum pliLibEEffectFlag : int32_t
{
    pliLibEEffectFlag_NONE = 0,
    pliLibEEffectFlag_STOP_SELF = 16,
    pliLibEEffectFlag_SURVIVE_TO_CONTEXT = 60,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectFlagEnumDict[] = {
    {"NONE", pliLibEEffectFlag_NONE},
    {"STOP_SELF", pliLibEEffectFlag_STOP_SELF},
    {"SURVIVE_TO_CONTEXT", pliLibEEffectFlag_SURVIVE_TO_CONTEXT},
    {nullptr, pliLibEEffectFlag_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectFlag)
{
    return pliLibEEffectFlagEnumDict;
}

// A bit set of debug outputs; ALL sets every bit.
enum pliLibEEffectDebug : int32_t
{
    pliLibEEffectDebug_NONE = 0,
    pliLibEEffectDebug_DRAW = 1,
    pliLibEEffectDebug_LIST = 2,
    pliLibEEffectDebug_LOG = 4,
    pliLibEEffectDebug_ALL = -1,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectDebugEnumDict[] = {
    {"NONE", pliLibEEffectDebug_NONE}, {"DRAW", pliLibEEffectDebug_DRAW}, {"LIST", pliLibEEffectDebug_LIST},
    {"LOG", pliLibEEffectDebug_LOG},   {"ALL", pliLibEEffectDebug_ALL},   {nullptr, pliLibEEffectDebug_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectDebug)
{
    return pliLibEEffectDebugEnumDict;
}

// A bit set of the families an effect belongs to, by which running effects
// are filtered.
enum pliLibEEffectFilterFlag : int32_t
{
    pliLibEEffectFilterFlag_NONE = 0,
    pliLibEEffectFilterFlag_DEBUFF = 1,
    pliLibEEffectFilterFlag_BUFF = 2,
    pliLibEEffectFilterFlag_SKILL = 4,
    pliLibEEffectFilterFlag_IMPACT = 8,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectFilterFlagEnumDict[] = {
    {"NONE", pliLibEEffectFilterFlag_NONE},     {"DEBUFF", pliLibEEffectFilterFlag_DEBUFF},
    {"BUFF", pliLibEEffectFilterFlag_BUFF},     {"SKILL", pliLibEEffectFilterFlag_SKILL},
    {"IMPACT", pliLibEEffectFilterFlag_IMPACT}, {nullptr, pliLibEEffectFilterFlag_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectFilterFlag)
{
    return pliLibEEffectFilterFlagEnumDict;
}

// "conditionSet" must hold for the effect to apply (see getConditionMask).
#define pliEffect_FIELDS(F)                                                                                            \
    F(4, startFrame, zdLibFloat, Optional, 0.0f)                                                                       \
    F(8, startFrameRelativeTo, zdLibEnum<pliLibEEffectFrameRelativeToEnumDict>, Optional,                              \
      pliLibEEffectFrameRelativeToEnumDict_START)                                                                      \
    F(12, flags, zdLibEnum<pliLibEEffectFlag>, Optional, pliLibEEffectFlag_NONE)                                       \
    F(16, onSelf, zdLibBool, Optional, false)                                                                          \
    F(20, onTarget, zdLibBool, Optional, false)                                                                        \
    F(24, onArea, zdLibBool, Optional, false)                                                                          \
    F(28, duration, zdLibFloat, Optional, -1.0f)                                                                       \
    F(32, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)                                                   \
    F(36, debug, zdLibEnum<pliLibEEffectDebug>, Optional, pliLibEEffectDebug_NONE)                                     \
    F(40, filterFlag, zdLibEnum<pliLibEEffectFilterFlag>, Optional, pliLibEEffectFilterFlag_NONE)
ZD_LIB_VIRTUAL_TYPE(pliEffect, 44);
struct pliEffect : pliEffect_Base
{
    // The element when it is an effect (of any kind), else null.
    static pliEffect* cast(const CommonCore::zdLibBaseElement* element);

    // --- resource collection
    // Hands the files of `effect` and of every effect below it (library
    // entries reached through indirections included, once per reference) to
    // `handler`, parents before children, children in order. The answer is
    // the walk's: 3, or 7 for a null effect.
    static uint32_t collectResourcesFrom(const pliEffect* effect, CommonCore::zdResourceHandler& handler);
    // collectResourcesFrom for an element of any type: an element that is no
    // effect, or null, collects nothing and answers 7. What the resource
    // collection of actions, game actors and items calls on the effect sets
    // they hold.
    static uint32_t collectResources(CommonCore::zdResourceHandler& handler,
                                     const CommonCore::zdLibBaseElement* element);

    // --- conditions
    // What a walk's flags are masked with for `effect` in `context`: 7 with
    // no context, no condition set or a set that holds; 2 (go on with the
    // next sibling only) when the set fails, so the effect and everything
    // under it are skipped. A conditionSet that is not a condition fails.
    static uint32_t getConditionMask(const pliEffect* effect, const pliConditionContext* context);

    // --- the effects a context refers to
    // Origins of collectContextEffects.
    static constexpr int32_t kOriginItem = 0;
    static constexpr int32_t kOriginSkill = 4;
    // Appends the roots of the effects `context` refers to. A skill
    // definition parameter gives the effect sets of its launchers' actions
    // (origin kOriginSkill) and nothing else. Otherwise (origin kOriginItem)
    // the event effect sets of every equipment part of the context's
    // inventory row, then those of an equipment item parameter. A null slot
    // stands for an element that is not an effect.
    static void collectContextEffects(const pliConditionContext& context, CommonCore::zdVector<pliEffect*>& effects,
                                      int32_t& origin);

    // The name of the library entry an impact adds to what it hits.
    static const char* getImpactSecondaryEffectsName() { return "impact_secondary_effects"; }
};
} // namespace ZendelGame
