#pragma once
// gciCutscenePlayerHelper: building work on the cutscene of a player. So far
// the short cutscene of one dialogue sentence.

#include <cstdint>

namespace ZendelGame
{
class gciGAcCutscenePlayer;

class gciCutscenePlayerHelper
{
public:
    // Seconds a sentence cutscene runs before the sentence and after it.
    static constexpr float kSentenceMargin = 0.15f;
    // The moment a following dialogue's camera goes behind the player.
    static constexpr float kCameraBehindTime = 0.2f;

    // Fills the player's cutscene for a sentence of `sentenceDuration`
    // seconds: its end after the sentence and both margins, an action track
    // with a start-node key over the whole cutscene and a sentence key from
    // the first margin (and for type 1 the camera going behind the player,
    // when that key kind exists), and the cutscene type. False without a
    // cutscene or when the host refuses the memory; a cutscene that has its
    // start-node key already is left as it is (true).
    static bool buildSentenceCutscene(gciGAcCutscenePlayer* player, float sentenceDuration, int32_t cutsceneType);
};
} // namespace ZendelGame
