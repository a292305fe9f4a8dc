#pragma once
// gciKeyInterpolation: a key holding one value of an animated parameter; an
// interpolation track evaluates the pair of keys around the playing time.
// The interpolation type stored on a key governs the segment that ends at it
// (STEP, 1, holds the earlier value). The typed keys (bool, int, float,
// vectors, colours, texts) derive from it and write their value to the
// engine in apply. Section "KeyInterpolation" version 2, then "Key".

#include "Game/GameCinematic/gciKey.h"

namespace ZendelGame
{
class gciTrack;

// The keys around a time on an interpolation track: before (at or before the
// time), after (the first after it) and their neighbours.
struct gciKeyPair
{
    class gciKeyInterpolation* before = nullptr;
    class gciKeyInterpolation* previous = nullptr;
    class gciKeyInterpolation* after = nullptr;
    class gciKeyInterpolation* next = nullptr;
};

class gciKeyInterpolation : public gciKey
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kStep = 1;

    gciKeyInterpolation() = default;
    gciKeyInterpolation(gciTrack* track, float time) : gciKey(track, time) {}

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }

    // Evaluates the pair at `to` and writes the value to the parameter bound
    // to the track's handle; true when a value was written.
    virtual bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
                       const float* from, const float* to) = 0;
    virtual void setInterpolationType(uint32_t type) { m_interpolation = type; }
    uint32_t getInterpolationType() const { return m_interpolation; }

    // Fills before and after from the track's interpolation keys (ties: the
    // first in the list for after, the last for before; a key before 0 is
    // never before).
    static void findKeyPair(const gciTrack* track, gciKeyPair& pair, const float* time);
    // 0 without after; 1 without before or for keys at one time; else the
    // part of the segment reached, clamped to [0, 1].
    static float computeInterpolationFactor(const float* time, const gciKeyPair& pair);

protected:
    uint32_t m_interpolation = kStep;
};
} // namespace ZendelGame
