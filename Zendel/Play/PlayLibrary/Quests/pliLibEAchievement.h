/*
 * Numbers the achievements and pairs them with their data names, which zdLibEnumNames hands out by
 * enum type. A new achievement needs both an enumerator and a table entry.
 */
#pragma once
// pliLibEAchievement: the achievements the game unlocks. An unknown name reads
// as CHAPTER1.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// There is no NONE here: 0 is a real achievement, so a zeroed value means CHAPTER1. The fourth
// chapter has two values, 3 and 4, so a value is not simply the chapter number less one.
enum pliLibEAchievement : int32_t
{
    pliLibEAchievement_CHAPTER1 = 0,
    pliLibEAchievement_CHAPTER2 = 1,
    pliLibEAchievement_CHAPTER3 = 2,
    pliLibEAchievement_CHAPTER4A = 3,
    pliLibEAchievement_CHAPTER4B = 4,
    pliLibEAchievement_UPGRADESKILL = 5,
    pliLibEAchievement_CRAFT = 6,
    pliLibEAchievement_MOLE = 7,
    pliLibEAchievement_MENTOR = 8,
    pliLibEAchievement_FULLTREEMAX = 9,
    pliLibEAchievement_CHESTS_BIG = 10,
    pliLibEAchievement_COMPLETIONIST = 11,
    pliLibEAchievement_COMPLETE_HARD = 12,
    pliLibEAchievement_COMPLETE_SURVIVOR = 13,
};

// The null name ends the table and must stay last; its 0 is the CHAPTER1 fallback.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEAchievementEnumDict[] = {
    {"CHAPTER1", pliLibEAchievement_CHAPTER1},
    {"CHAPTER2", pliLibEAchievement_CHAPTER2},
    {"CHAPTER3", pliLibEAchievement_CHAPTER3},
    {"CHAPTER4A", pliLibEAchievement_CHAPTER4A},
    {"CHAPTER4B", pliLibEAchievement_CHAPTER4B},
    {"UPGRADESKILL", pliLibEAchievement_UPGRADESKILL},
    {"CRAFT", pliLibEAchievement_CRAFT},
    {"MOLE", pliLibEAchievement_MOLE},
    {"MENTOR", pliLibEAchievement_MENTOR},
    {"FULLTREEMAX", pliLibEAchievement_FULLTREEMAX},
    {"CHESTS_BIG", pliLibEAchievement_CHESTS_BIG},
    {"COMPLETIONIST", pliLibEAchievement_COMPLETIONIST},
    {"COMPLETE_HARD", pliLibEAchievement_COMPLETE_HARD},
    {"COMPLETE_SURVIVOR", pliLibEAchievement_COMPLETE_SURVIVOR},
    {nullptr, 0},
};
// Only the argument's type counts, to pick this overload.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEAchievement)
{
    return pliLibEAchievementEnumDict;
}
} // namespace ZendelGame
