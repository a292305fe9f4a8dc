#pragma once
// gciKeyInterpolation: a key holding one value of an animated parameter; an
// interpolation track evaluates the pair of keys around the playing time.
// The interpolation type stored on a key governs the segment that ends at it
// (STEP, 1, holds the earlier value). The typed keys (bool, int, float,
// vectors, colours, texts) derive from it and write their value to the
// engine in apply. Section "KeyInterpolation" version 2, then "Key".

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCinematic/gciInterpolationCurve.h"
#include "Game/GameCinematic/gciKey.h"
#include "Interfaces/zdiParameterService.h"

namespace ZendelGame
{
class gciTrack;
class gciKeyExtraData;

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
    // The extra data goes with the key.
    ~gciKeyInterpolation() override;

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }

    // Evaluates the pair at `to` and writes the value to the parameter bound
    // to the track's handle; true when a value was written.
    virtual bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
                       const float* from, const float* to) = 0;
    virtual void setInterpolationType(uint32_t type) { m_interpolation = type; }
    // The interpolation types the key kind accepts (one bit each).
    virtual uint32_t getSupportedInterpolations() const = 0;
    uint32_t getInterpolationType() const { return m_interpolation; }
    gciKeyExtraData* getExtraData() const { return m_extraData; }
    // The key takes the extra data (the old one is destroyed).
    void setExtraData(gciKeyExtraData* extraData);
    bool supportsInterpolation(uint32_t type) const { return (type & getSupportedInterpolations()) != 0; }

    // Fills before and after from the track's interpolation keys (ties: the
    // first in the list for after, the last for before; a key before 0 is
    // never before). When after's segment is a spline with automatic or
    // manual tangents, the neighbours previous and next are found too, each
    // kept only when its own type is such a spline.
    static void findKeyPair(const gciTrack* track, gciKeyPair& pair, const float* time);
    // 0 without after; 1 without before or for keys at one time; else the
    // part of the segment reached, clamped to [0, 1].
    static float computeInterpolationFactor(const float* time, const gciKeyPair& pair);

    // Evaluates the pair at factor t for keys of class K (K::readValue gives
    // `count` floats); keys of another class count as absent.
    template <typename K>
    static void evaluatePair(const gciKeyPair& pair, float t, int32_t count, bool integer, float* out)
    {
        evaluatePairBy<K>(pair, t, count, integer, out, [](const K* key, float* value) { key->readValue(value); });
    }
    // The same with the value read by `read`(key, floats), for keys that
    // hold several values evaluated one by one.
    template <typename K, typename Read>
    static void evaluatePairBy(const gciKeyPair& pair, float t, int32_t count, bool integer, float* out, Read read)
    {
        float y[4][gciInterpolationCurve::kMaxComponents];
        gciKeyInterpolation* keys[4] = {pair.before, pair.after, pair.previous, pair.next};
        const float* present[4] = {};
        for (int32_t i = 0; i < 4; ++i)
            if (const K* key = gcoInstanceAs<K>(keys[i]))
            {
                read(key, y[i]);
                present[i] = y[i];
            }
        gciInterpolationCurve::Values values;
        values.y0 = present[0];
        values.y1 = present[1];
        values.yp = present[2];
        values.yn = present[3];
        const float d = pair.before && pair.after ? pair.after->Time - pair.before->Time : 0.0f;
        const uint32_t type = pair.after ? pair.after->getInterpolationType() : kStep;
        gciInterpolationCurve::evaluate(type, t, d, count, values, integer, out);
    }

    // The relative-transform type of the key's track (0 when none or when
    // the player has no master); M is then the master's world matrix.
    static int32_t getMasterRelativeMode(const gciGAcCutscenePlayer* player, const gciKey* key,
                                         CommonCore::zdMatrix44& matrix);
    // Places a value given relative to the master in the world (a point, a
    // rotation in degrees or a scale, by the track's type), or back.
    static void toMasterSpace(const gciGAcCutscenePlayer* player, const gciKey* key, CommonCore::zdVec3& value);
    static void fromMasterSpace(const gciGAcCutscenePlayer* player, const gciKey* key, CommonCore::zdVec3& value);
    static Zendel::zdiParameterService* getPropertyServiceForHandleType(int32_t handleType);
    // The owner object, the parameter and the service that the track's
    // handle names (a parameter handle below an object handle); false when
    // the handle is not a parameter or is not bound.
    static bool resolvePropertyTarget(const gciGAcCutscenePlayer* player, int32_t handleIndex,
                                      Zendel::zdiEngineId& object, Zendel::zdiParameterService*& service,
                                      Zendel::zdiParameterId& parameter);
    static float distance(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b) { return (a - b).length(); }

protected:
    static bool isTangentSpline(const gciKeyInterpolation* key);

    uint32_t m_interpolation = kStep;
    gciKeyExtraData* m_extraData = nullptr;
};
} // namespace ZendelGame
