#pragma once
// pliDescriptionValueEffect: a description value showing a figure of the
// effects of the context's skill or item: a duration (in seconds), the
// radius, angle or target count of an area, or a direct-damage factor.
//
// The effects are gathered from the roots the context carries: the effects
// of its skill definition parameter's actions (the roots combined by their
// maximum) or else of its item (the bonus effects, event effect sets, of
// every equipment part of its inventory row and of an equipment definition
// parameter, combined by their sum). A tree's children are a set's effects
// and the library entry an indirection names. Each root's tree is
// walked with the matcher of the figure; within one root the figures add up
// (durations and areas by their maximum). "filterFlag" and "filterMode" keep
// only effects whose filter flags have all (ALL) or any (AT_LEAST_ONE) of
// its bits; an effect whose conditions fail is skipped with its children.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Conditions/pliLibEConditionValidationType.h"
#include "Play/PlayLibrary/Descriptions/pliLibEDecriptionEffectType.h"

namespace ZendelGame
{
class pliDescriptionAccumulator;

#define pliDescriptionValueEffect_FIELDS(F)                                                                            \
    F(12, type, zdLibEnum<pliLibEDecriptionEffectType>, Required)                                                      \
    F(16, filterFlag, zdLibEnum<pliLibEEffectFilterFlag>, Required)                                                    \
    F(20, filterMode, zdLibEnum<pliLibEConditionValidationType>, Optional, pliLibEConditionValidationType_ALL)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueEffect, pliDescriptionValueBase, 24);
struct pliDescriptionValueEffect : pliDescriptionValueEffect_Base
{
    // Walk codes: bit 0 visit the children, bit 1 go on with the next
    // sibling, bit 2 the getter's value counts.
    static constexpr int32_t kMatched = 7;
    static constexpr int32_t kNoMatch = 3;
    static constexpr int32_t kConditionFailed = 2;

    // The figure of one effect: kMatched with its value, kNoMatch when the
    // effect does not have it. `key` is the gathering's (the attribute whose
    // bonuses are read, for instance).
    using Getter = int32_t (*)(const pliEffect* effect, int32_t key, float& value);

    // What a walk needs: the filter (null: none), the getter, the root's
    // accumulator and the context the effects' conditions are checked in.
    struct Walk
    {
        const pliDescriptionValueEffect* filter;
        Getter getter;
        int32_t key;
        pliDescriptionAccumulator* accumulator;
        const pliConditionContext* context;
    };

    static void compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                        pliDescriptionValueResult* result);

    // The getter and root mode of a figure; false for a type without one.
    static bool getFigure(int32_t type, Getter& getter, int32_t& rootMode);

    // The roots of the context's effects, appended to roots, and the mode
    // that combines them.
    static int32_t collectRoots(const pliConditionContext& context, CommonCore::zdVector<const pliEffect*>& roots);
    // Folds every root's tree (each with its own accumulator of rootMode)
    // into one value; true, with the result's value set, when any matched.
    static bool gather(pliDescriptionValueResult* result, const pliDescriptionValueEffect* filter, Getter getter,
                       int32_t key, const pliConditionContext& context, int32_t rootMode);
    // The walk of one effect and its children (pliEffectVisitor: a node on
    // its own way down is not entered again); returns the effect's code.
    static int32_t visitEffect(const Walk& walk, const pliEffect* effect);
    static int32_t matchEffect(const Walk& walk, const pliEffect* effect);
    // The effect's condition mask (pliEffect::getConditionMask): 7 without
    // conditions or when they hold, 2 when they fail.
    static int32_t getConditionCode(const pliEffect* effect, const pliConditionContext& context);
};
} // namespace ZendelGame
