#pragma once
// pscTest_character_tags: the script of the character-tags test level: the
// characters the test character-tags library lists stand in rows.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscTest_character_tags : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    // The base, then one character per tag (the rows of pscTest_character).
    void activate(Zendel::zdiWorld* world) override;
    // The resources of every tagged character, without its equipment.
    void gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world) override;
};
} // namespace ZendelGame
