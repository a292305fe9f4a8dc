/*
 * Numbers the typed character states and gives the library reader the table that turns their names
 * into those numbers. The enum and the table are kept by hand, side by side, so a state added to
 * one needs a row in the other. The overload at the end leads from the enum type to its table, so
 * generic code needs no knowledge of the table's own name.
 */
#pragma once
// pliECharacterStateType: the typed states of a character, each a value
// stack in the character state.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// The values run from 0 to 24 without a gap, and the fixed int32_t base makes every stored value
// four bytes wide. Changing an existing number would change the meaning of any value already
// stored as a number, so a new state is better added after the last one.
enum pliECharacterStateType : int32_t
{
    // This state shares its value 0 with the fallback row of the table, so after reading, a
    // misspelt name cannot be told from a real "IMPACT_REACTION".
    pliECharacterStateType_IMPACT_REACTION = 0,
    pliECharacterStateType_DYING_TYPE = 1,
    pliECharacterStateType_ACTIVEBUFF_TYPE = 2,
    pliECharacterStateType_FIGHTTECHNIQUE_TYPE = 3,
    pliECharacterStateType_VISIBILITY = 4,
    pliECharacterStateType_FIGHT_ATTITUDE = 5,
    pliECharacterStateType_MOOD = 6,
    pliECharacterStateType_ALLOW_DISPLACEMENT = 7,
    pliECharacterStateType_ALLOW_CAMERA_CONTROL = 8,
    pliECharacterStateType_ALLOW_QUEUESKILL = 9,
    pliECharacterStateType_ALLOW_NEXTSKILL = 10,
    pliECharacterStateType_ALLOW_REACTION = 11,
    pliECharacterStateType_ALLOW_IS_PUSHED = 12,
    pliECharacterStateType_ALLOW_LOOK_AT = 13,
    pliECharacterStateType_ALLOW_GRAVITY = 14,
    pliECharacterStateType_ALLOW_COLLISION = 15,
    pliECharacterStateType_ALLOW_TAKEDAMAGE = 16,
    pliECharacterStateType_ALLOW_TARGETABLE = 17,
    pliECharacterStateType_ALLOW_IK = 18,
    pliECharacterStateType_ALLOW_URGENT_MOVE = 19,
    pliECharacterStateType_ALLOW_FIGHTINPUTS = 20,
    pliECharacterStateType_GOD_MODE = 21,
    pliECharacterStateType_LOOKAT_CONSTRAINTS = 22,
    pliECharacterStateType_IS_DEATH_BEHIND = 23,
    pliECharacterStateType_IS_DEATH_VIOLENT = 24,
};

// An unknown name reads as IMPACT_REACTION.
inline constexpr CommonCore::zdEnumDictionaryEntry pliECharacterStateTypeEnumDict[] = {
    {"IMPACT_REACTION", pliECharacterStateType_IMPACT_REACTION},
    {"DYING_TYPE", pliECharacterStateType_DYING_TYPE},
    {"ACTIVEBUFF_TYPE", pliECharacterStateType_ACTIVEBUFF_TYPE},
    {"FIGHTTECHNIQUE_TYPE", pliECharacterStateType_FIGHTTECHNIQUE_TYPE},
    {"VISIBILITY", pliECharacterStateType_VISIBILITY},
    {"FIGHT_ATTITUDE", pliECharacterStateType_FIGHT_ATTITUDE},
    {"MOOD", pliECharacterStateType_MOOD},
    {"ALLOW_DISPLACEMENT", pliECharacterStateType_ALLOW_DISPLACEMENT},
    {"ALLOW_CAMERA_CONTROL", pliECharacterStateType_ALLOW_CAMERA_CONTROL},
    {"ALLOW_QUEUESKILL", pliECharacterStateType_ALLOW_QUEUESKILL},
    {"ALLOW_NEXTSKILL", pliECharacterStateType_ALLOW_NEXTSKILL},
    {"ALLOW_REACTION", pliECharacterStateType_ALLOW_REACTION},
    {"ALLOW_IS_PUSHED", pliECharacterStateType_ALLOW_IS_PUSHED},
    {"ALLOW_LOOK_AT", pliECharacterStateType_ALLOW_LOOK_AT},
    {"ALLOW_GRAVITY", pliECharacterStateType_ALLOW_GRAVITY},
    {"ALLOW_COLLISION", pliECharacterStateType_ALLOW_COLLISION},
    {"ALLOW_TAKEDAMAGE", pliECharacterStateType_ALLOW_TAKEDAMAGE},
    {"ALLOW_TARGETABLE", pliECharacterStateType_ALLOW_TARGETABLE},
    {"ALLOW_IK", pliECharacterStateType_ALLOW_IK},
    {"ALLOW_URGENT_MOVE", pliECharacterStateType_ALLOW_URGENT_MOVE},
    {"ALLOW_FIGHTINPUTS", pliECharacterStateType_ALLOW_FIGHTINPUTS},
    {"GOD_MODE", pliECharacterStateType_GOD_MODE},
    {"LOOKAT_CONSTRAINTS", pliECharacterStateType_LOOKAT_CONSTRAINTS},
    {"IS_DEATH_BEHIND", pliECharacterStateType_IS_DEATH_BEHIND},
    {"IS_DEATH_VIOLENT", pliECharacterStateType_IS_DEATH_VIOLENT},
    {nullptr, pliECharacterStateType_IMPACT_REACTION},
};
// The unnamed parameter is never read: its type alone picks this overload among those of the other
// enums.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliECharacterStateType)
{
    // The table carries no length; its last row, with a null name, marks the end and holds the
    // fallback value.
    return pliECharacterStateTypeEnumDict;
}
} // namespace ZendelGame
