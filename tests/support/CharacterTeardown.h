#pragma once
// Frees a character that a test made and equipped by hand, together with the
// components it holds: those bound to its engine object and those it only
// points at (a character state or controller a test handed it).

namespace ZendelGame
{
class pgmGAcCharacter;
}

namespace ZendelTest
{
// The skill controller goes first (its step actions leave the action
// controller), then the character, then every other component it held.
// Nothing for null.
void destroyCharacter(ZendelGame::pgmGAcCharacter* character);
} // namespace ZendelTest
