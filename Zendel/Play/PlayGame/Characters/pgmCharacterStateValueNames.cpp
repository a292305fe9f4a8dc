/*
 * Describes the typed states of a character: for each type index, the names of its values and the
 * value it starts with. The name lists feed one table indexed by type, and two lookups check the
 * index before reading it. The data is constant, so callers share the lists and never own them.
 */
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"

namespace ZendelGame
{
namespace
{
using CharacterStateValueNamesEntry = CommonCore::zdEnumDictionaryEntry;

// The null name marks the end; the lookup returns a bare pointer without a count, so each list
// needs this closing entry.
constexpr CharacterStateValueNamesEntry kImpactReaction[] = {
    {"IMMUNE", 0}, {"RESTART", 1}, {"PAUSE", 2}, {"CANCEL", 3}, {nullptr, 0}};
// Saves keep this state's number, so renumbering an entry changes what an existing save means; the
// same holds for VISIBILITY.
constexpr CharacterStateValueNamesEntry kDyingType[] = {
    {"NONE", 0},          {"FRONT1", 1},    {"FRONT2", 2},   {"FRONT3", 3}, {"FRONTVIOLENT1", 4}, {"FRONTVIOLENT2", 5},
    {"FRONTVIOLENT3", 6}, {"BACK1", 7},     {"BACK2", 8},    {"BACK3", 9},  {"BACKVIOLENT1", 10}, {"BACKVIOLENT2", 11},
    {"BACKVIOLENT3", 12}, {"KNOCKOUT", 13}, {"EXPLODE", 14}, {nullptr, 0},
};
constexpr CharacterStateValueNamesEntry kActiveBuff[] = {{"NONE", 0}, {"WOUND", 1}, {"BLIND", 2},
                                                         {"STUN", 3}, {"ANY", 4},   {nullptr, 0}};
constexpr CharacterStateValueNamesEntry kFightTechnique[] = {{"MELEE", 0}, {"RANGED", 1}, {"MAGIC", 2}, {nullptr, 0}};
constexpr CharacterStateValueNamesEntry kVisibility[] = {
    {"NORMAL", 0}, {"FURTIVE", 1}, {"DYING", 2}, {"CORPSE_HIDDEN", 3}, {nullptr, 0}};
constexpr CharacterStateValueNamesEntry kFightAttitude[] = {
    {"PASSIVE", 0}, {"DEFENSIVE", 1}, {"AGRESSIVE", 2}, {nullptr, 0}};
constexpr CharacterStateValueNamesEntry kMood[] = {{"NONE", 0}, {"NORMAL", 1}, {"ANGRY", 2}, {"HAPPY", 3},
                                                   {"SAD", 4},  {"SCARED", 5}, {"BORED", 6}, {nullptr, 0}};
// ALLOW is 0 and FORBID is 1, so a value must not be tested as a boolean: setGodModeAllowed(true)
// stores 0.
constexpr CharacterStateValueNamesEntry kCharacterStateValueNamesAllow[] = {{"ALLOW", 0}, {"FORBID", 1}, {nullptr, 0}};
constexpr CharacterStateValueNamesEntry kLookAt[] = {{"NORMAL", 0}, {"IMPACT", 1}, {"DISABLED", 2},
                                                     {"EYES", 3},   {"HEAD", 4},   {nullptr, 0}};
// As with ALLOW, TRUE is 0; ANY is the default of both types that use this list.
constexpr CharacterStateValueNamesEntry kTriState[] = {{"TRUE", 0}, {"FALSE", 1}, {"ANY", 2}, {nullptr, 0}};

struct TypeInfo
{
    const CharacterStateValueNamesEntry* names;
    int32_t defaultValue;
};

// Rows are found by position, so they must follow the order of the type enumeration: type 21 reads
// the GOD_MODE row and starts at 1. A missing row would compile, shift those after it and leave
// the last with null names and default 0.
constexpr TypeInfo kTypes[kCharacterStateTypeCount] = {
    {kImpactReaction, 3},                // IMPACT_REACTION: CANCEL
    {kDyingType, 0},                     // DYING_TYPE: NONE
    {kActiveBuff, 0},                    // ACTIVEBUFF_TYPE: NONE
    {kFightTechnique, 0},                // FIGHTTECHNIQUE_TYPE: MELEE
    {kVisibility, 0},                    // VISIBILITY: NORMAL
    {kFightAttitude, 1},                 // FIGHT_ATTITUDE: DEFENSIVE
    {kMood, 0},                          // MOOD: NONE
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_DISPLACEMENT
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_CAMERA_CONTROL
    {kCharacterStateValueNamesAllow, 1}, // ALLOW_QUEUESKILL: FORBID
    {kCharacterStateValueNamesAllow, 1}, // ALLOW_NEXTSKILL: FORBID
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_REACTION
    {kCharacterStateValueNamesAllow, 1}, // ALLOW_IS_PUSHED: FORBID
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_LOOK_AT
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_GRAVITY
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_COLLISION
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_TAKEDAMAGE
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_TARGETABLE
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_IK
    {kCharacterStateValueNamesAllow, 1}, // ALLOW_URGENT_MOVE: FORBID
    {kCharacterStateValueNamesAllow, 0}, // ALLOW_FIGHTINPUTS
    {kCharacterStateValueNamesAllow, 1}, // GOD_MODE: FORBID (the character can die)
    {kLookAt, 0},                        // LOOKAT_CONSTRAINTS: NORMAL
    {kTriState, 2},                      // IS_DEATH_BEHIND: ANY
    {kTriState, 2},                      // IS_DEATH_VIOLENT: ANY
};

// Type 25, which announcements use for all states, is outside the table and fails here.
bool isType(int32_t type) { return type >= 0 && type < kCharacterStateTypeCount; }
} // namespace

const CommonCore::zdEnumDictionaryEntry* pgmCharacterStateValueNames(int32_t type)
{
    return isType(type) ? kTypes[type].names : nullptr;
}

// The 0 for an unknown type is also a real default, such as ALLOW or NONE, so the result can't
// show that the type was invalid; the null from the names lookup can.
int32_t pgmCharacterStateDefault(int32_t type) { return isType(type) ? kTypes[type].defaultValue : 0; }
} // namespace ZendelGame
