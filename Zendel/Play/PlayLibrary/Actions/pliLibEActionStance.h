/*
 * Numbers the stances and gives each a text name, so that library data can be turned from a name
 * into a value. The enum fixes the numbers, the dictionary pairs each with its name without the
 * enum's prefix, and zdLibEnumNames hands that dictionary to code that knows only the enum type. A
 * new stance needs both an enumerator and a dictionary row, and the row must stand before the null
 * entry that ends the table.
 */
#pragma once
// pliLibEActionStance: the stance of a character or object (a signed 32-bit
// value in the data libraries). Shared by the stance entries of game actors,
// the behaviour library and the conditions; NORMAL (4) is the usual stance.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// The numbers run from 0 to 32 without a gap and are what the data holds, so renumbering a stance
// changes the meaning of existing data.
enum pliLibEActionStance : int32_t
{
    // Zero is a real stance, so a zero-filled value means DESIRED_START, not NORMAL;
    // pliGCoActionController therefore names NORMAL as the default of startStance.
    pliLibEActionStance_DESIRED_START = 0,
    pliLibEActionStance_ALERTED = 1,
    pliLibEActionStance_OFFENSIVE = 2,
    pliLibEActionStance_DESIRED_END = 3,
    pliLibEActionStance_NORMAL = 4,
    pliLibEActionStance_STEALTH = 5,
    pliLibEActionStance_DYING = 6,
    pliLibEActionStance_DEAD = 7,
    pliLibEActionStance_SLEEP = 8,
    pliLibEActionStance_BURROW = 9,
    pliLibEActionStance_SEATED = 10,
    pliLibEActionStance_BLOCKING = 11,
    pliLibEActionStance_ROLLING = 12,
    pliLibEActionStance_ROLLING_EXHAUSTED = 13,
    pliLibEActionStance_CHARGE = 14,
    pliLibEActionStance_LAST_DESIRED = 15,
    // An ordinary value, not a bit mask: a plain equality test against 16 matches no other stance.
    pliLibEActionStance_ALL = 16,
    pliLibEActionStance_CS_DISCREET = 17,
    pliLibEActionStance_CS_PARALYZED = 18,
    pliLibEActionStance_CS_NORMAL = 19,
    pliLibEActionStance_CS_COATED = 20,
    pliLibEActionStance_CS_SEATED = 21,
    pliLibEActionStance_CS_SEATED2 = 22,
    pliLibEActionStance_CS_SEATED3 = 23,
    pliLibEActionStance_CS_DYING = 24,
    pliLibEActionStance_CS_WOUNDED = 25,
    pliLibEActionStance_CS_CHARGINGSPELL = 26,
    pliLibEActionStance_CS_ACCLAIM = 27,
    pliLibEActionStance_CS_OFFENSIVE = 28,
    pliLibEActionStance_CS_DEFENSIVE = 29,
    pliLibEActionStance_CS_WISDEATH = 30,
    pliLibEActionStance_OBJECT_OPEN = 31,
    // The highest value in use; 33 is the next free number.
    pliLibEActionStance_OBJECT_CLOSED = 32,
};

// An unknown name reads as NORMAL, the usual stance.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEActionStanceEnumDict[] = {
    {"DESIRED_START", pliLibEActionStance_DESIRED_START},
    {"ALERTED", pliLibEActionStance_ALERTED},
    {"OFFENSIVE", pliLibEActionStance_OFFENSIVE},
    {"DESIRED_END", pliLibEActionStance_DESIRED_END},
    {"NORMAL", pliLibEActionStance_NORMAL},
    {"STEALTH", pliLibEActionStance_STEALTH},
    {"DYING", pliLibEActionStance_DYING},
    {"DEAD", pliLibEActionStance_DEAD},
    {"SLEEP", pliLibEActionStance_SLEEP},
    {"BURROW", pliLibEActionStance_BURROW},
    {"SEATED", pliLibEActionStance_SEATED},
    {"BLOCKING", pliLibEActionStance_BLOCKING},
    {"ROLLING", pliLibEActionStance_ROLLING},
    {"ROLLING_EXHAUSTED", pliLibEActionStance_ROLLING_EXHAUSTED},
    {"CHARGE", pliLibEActionStance_CHARGE},
    {"LAST_DESIRED", pliLibEActionStance_LAST_DESIRED},
    {"ALL", pliLibEActionStance_ALL},
    {"CS_DISCREET", pliLibEActionStance_CS_DISCREET},
    {"CS_PARALYZED", pliLibEActionStance_CS_PARALYZED},
    {"CS_NORMAL", pliLibEActionStance_CS_NORMAL},
    {"CS_COATED", pliLibEActionStance_CS_COATED},
    {"CS_SEATED", pliLibEActionStance_CS_SEATED},
    {"CS_SEATED2", pliLibEActionStance_CS_SEATED2},
    {"CS_SEATED3", pliLibEActionStance_CS_SEATED3},
    {"CS_DYING", pliLibEActionStance_CS_DYING},
    {"CS_WOUNDED", pliLibEActionStance_CS_WOUNDED},
    {"CS_CHARGINGSPELL", pliLibEActionStance_CS_CHARGINGSPELL},
    {"CS_ACCLAIM", pliLibEActionStance_CS_ACCLAIM},
    {"CS_OFFENSIVE", pliLibEActionStance_CS_OFFENSIVE},
    {"CS_DEFENSIVE", pliLibEActionStance_CS_DEFENSIVE},
    {"CS_WISDEATH", pliLibEActionStance_CS_WISDEATH},
    {"OBJECT_OPEN", pliLibEActionStance_OBJECT_OPEN},
    {"OBJECT_CLOSED", pliLibEActionStance_OBJECT_CLOSED},
    {nullptr, pliLibEActionStance_NORMAL},
};
// The unnamed parameter serves only to select the overload by enum type; its value is never read.
// Both aliases below are the same type and so get this same dictionary.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEActionStance)
{
    return pliLibEActionStanceEnumDict;
}

// The stances a skill condition asks for and a stance effect sets: the action
// stances under their own names.
using pliLibEConditionActionStance = pliLibEActionStance;
using pliLibEEffectStance = pliLibEActionStance;
} // namespace ZendelGame
