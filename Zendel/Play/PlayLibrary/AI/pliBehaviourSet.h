#pragma once
// pliBehaviourSet: a group of child behaviours run in their order, either in
// place of the character's own behaviour or besides it, updating every child
// that may run or only the first one. The set owns its children.

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/AI/pliLibEBehaviourSetSetupMode.h"
#include "Play/PlayLibrary/AI/pliLibEBehaviourSetUpdateMode.h"

namespace ZendelGame
{
#define pliBehaviourSet_FIELDS(F)                                                                                      \
    F(28, behaviours, zdLibPtrArray<pliBehaviour>)                                                                     \
    F(36, setupMode, zdLibEnum<pliLibEBehaviourSetSetupMode>, Optional,                                                \
      pliLibEBehaviourSetSetupMode_ADD_TO_CHARACTER_BEHAVIOUR)                                                         \
    F(40, updateMode, zdLibEnum<pliLibEBehaviourSetUpdateMode>, Optional, pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK)
ZD_LIB_DERIVED_TYPE(pliBehaviourSet, pliBehaviourConditional, 44);
struct pliBehaviourSet : pliBehaviourSet_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;

    // The type-dictionary value (pliBehaviourRuntimeClass) of child `index`:
    // 0 ("None") when there is no such child or its type has no tag.
    static int32_t getBehaviourType(const pliBehaviourSet* set, uint32_t index);
    // Gives child `index` the type of a type-dictionary value: the child
    // there is destroyed; "None" then removes its slot (the others keep their
    // order); any other value puts a new record of its type (initialised) in
    // the freed slot, or, when the index is past the children, appends it.
    // False when the value names no behaviour type or the record cannot be
    // made: a destroyed child's slot then stays null.
    static bool setBehaviourType(pliBehaviourSet* set, uint32_t index, int32_t value);
};
} // namespace ZendelGame
