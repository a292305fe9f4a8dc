#pragma once
// pscTest_character: the script of the character test levels: every
// character definition of the game-actor library (test_character.zle), or
// those whose animation set's file name contains the level's suffix
// (test_character_orc.zle: "orc"), stands in rows for inspection.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
struct pliCharacter;

class pscTest_character : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    // Places of the rows: 20 characters a row, 250 apart along negative x,
    // rows 500 apart along positive y, from the origin.
    struct Grid
    {
        static constexpr int32_t kRowLength = 20;
        static constexpr float kColumnStep = 250.0f;
        static constexpr float kRowStep = 500.0f;

        CommonCore::zdVec3 position;
        int32_t count = 0;
        void advance();
    };

    // The base, then one character per matching definition.
    void activate(Zendel::zdiWorld* world) override;

    // The definition's name: the filter ("" for every character) from the
    // world's name.
    static CommonCore::zdString makeFilter(Zendel::zdiWorld* world);
    // Whether the character's animation set's file name contains the filter.
    static bool passesFilter(const pliCharacter* character, const char* filter);
    // A mob of the definition at the grid's place, its resources requested,
    // enabled; the grid advances whether or not the mob was made.
    static void placeCharacter(Zendel::zdiWorld* world, const char* name, Grid& grid);
};
} // namespace ZendelGame
