#pragma once
// pliLibEBehaviourSetSetupMode: whether a behaviour set replaces the
// character's own behaviour or is added to it.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEBehaviourSetSetupMode : int32_t
{
    pliLibEBehaviourSetSetupMode_REPLACE_CHARACTER_BEHAVIOUR = 0,
    pliLibEBehaviourSetSetupMode_ADD_TO_CHARACTER_BEHAVIOUR = 1,
};

// An unknown name reads as REPLACE_CHARACTER_BEHAVIOUR.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEBehaviourSetSetupModeEnumDict[] = {
    {"REPLACE_CHARACTER_BEHAVIOUR", pliLibEBehaviourSetSetupMode_REPLACE_CHARACTER_BEHAVIOUR},
    {"ADD_TO_CHARACTER_BEHAVIOUR", pliLibEBehaviourSetSetupMode_ADD_TO_CHARACTER_BEHAVIOUR},
    {nullptr, pliLibEBehaviourSetSetupMode_REPLACE_CHARACTER_BEHAVIOUR},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEBehaviourSetSetupMode)
{
    return pliLibEBehaviourSetSetupModeEnumDict;
}
} // namespace ZendelGame
