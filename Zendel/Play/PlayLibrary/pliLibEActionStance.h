#pragma once
// pliLibEActionStance: the stance of a character or object (a signed 32-bit
// value in the data libraries). Shared by the stance entries of game actors,
// the behaviour library and the conditions; NORMAL (4) is the usual stance.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
enum pliLibEActionStance : int32_t
{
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
    pliLibEActionStance_OBJECT_CLOSED = 32,
};
} // namespace ZendelGame
