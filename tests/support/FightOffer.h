#pragma once
// Makes a character that a test set up offer a fight, as a FIGHT interaction
// of its definition does: the fight manager takes its side in fights from
// that interaction's team.

#include <cstdint>

namespace ZendelGame
{
class pgmGAcCharacter;
}

namespace ZendelTest
{
// Team 0 (ALLY), 1 (ENEMY) or 2 (NEUTRAL): the character's interaction
// controller (one is made for a character without, freed with the
// character by destroyCharacter) gets a FIGHT interaction of that team in
// place of any it had, and the character is listed among the fight
// manager's fighters on that side (when there is a fight manager). Team -1
// takes every fight offer and the listing away.
void offerFight(ZendelGame::pgmGAcCharacter* character, int32_t team);
} // namespace ZendelTest
