/*
 * Shakes a camera by steering a bounded offset with three noise samples. Each update finds the
 * camera through the key's track and animated object, advances the noise counters, moves the
 * offset a step and writes base plus offset to the camera. Counters and offset stay in the context
 * between updates, so each step continues from the last one.
 */
#include "Game/GameCinematic/gciShakeCameraContext.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyActShakeCamera.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameUtils/gutValueNoise.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition gciShakeCameraContext::s_classDefinition;

const char* gciShakeCameraContext::getRegisteredName() { return "ShakeCameraContext"; }

[[maybe_unused]] static const bool s_shakeCameraContextRegistered =
    gciShakeCameraContext::s_classDefinition.initAbstract(&gciKeyDynamicContext::s_classDefinition,
                                                          sizeof(gciShakeCameraContext),
                                                          &gciShakeCameraContext::getRegisteredName);

// The comparison is strict: a key at 2 with length 3 still runs in an update starting at 5 and is
// finished only in one starting later.
bool gciShakeCameraContext::isFinished(gciGAcCutscenePlayer* player, const float& from)
{
    const gciKeyAction* key = getKey();
    if (!key)
        return true;
    const float end = key->Time + key->getLength(player);
    return end < from;
}

bool gciShakeCameraContext::update(gciGAcCutscenePlayer* player, const float& from, const float& to)
{
    const gciKeyActShakeCamera* key = gcoInstanceAs<gciKeyActShakeCamera>(static_cast<gcoGameObject*>(getKey()));
    if (!key || !player)
        return false;
    const float dt = to - from;
    const float e = to - key->Time;
    const gciTrack* track = key->getTrack();
    const gciAnimatedObj* object = track ? track->getAnimatedObject() : nullptr;
    gcoGameActor* camera =
        object ? gcoInstanceAs<gcoGameActor>(player->getGameObjectOfHandle(object->ResCutObjID)) : nullptr;
    if (!camera)
        return false;
    const CommonCore::zdVec3 base = camera->getPosition();
    const float d = key->getDuration();
    const float s = key->Speed * 100000.0f;
    // The shake's box grows over the start span and shrinks over the end
    // span; a span of zero has no ramp, and the box never leaves [0, 1] of
    // AmplitudeMax (a division by a zero span would send the camera away).
    const float startSpan = key->StartSmooth * d;
    // With a duration of 4 and EndSmooth 0.5 the end span is 2, so at 3 seconds into the key f is
    // (4 - 3) / 2 = 0.5.
    const float endSpan = key->EndSmooth * d;
    float f = 1.0f;
    if (e < startSpan && startSpan > 0.0f)
        f = e / startSpan;
    else if (e > d - endSpan)
        f = endSpan > 0.0f ? (d - e) / endSpan : 0.0f;
    // Past the key's end the ramp goes negative, and zero here closes the box, which brings the
    // camera back to base. The negated test also catches NaN.
    if (!(f > 0.0f))
        f = 0.0f;
    else if (f > 1.0f)
        f = 1.0f;
    // All three counters start at zero, so different rates keep the axes from reading the same
    // noise.
    const float speeds[3] = {1.0f, 1.2f, 1.4f};
    float n[3];
    for (int32_t i = 0; i < 3; ++i)
    {
        // Whole steps, in wrapping arithmetic: the counters only grow.
        const int32_t step = CommonCore::truncateToInt32(s * speeds[i] * dt);
        // Signed overflow is undefined in C++, so the sum is made unsigned.
        m_noiseCounter[i] =
            static_cast<int32_t>(static_cast<uint32_t>(m_noiseCounter[i]) + static_cast<uint32_t>(step));
        n[i] = gutValueNoise(m_noiseCounter[i]);
    }
    const CommonCore::zdMatrix44 transform = camera->getTransform();
    CommonCore::zdMatrix44 r;
    transform.getRotation(r);
    const CommonCore::zdVec3 w = r.getRowVec3(0) * (key->NoiseOrientation.x * n[0]) +
                                 r.getRowVec3(1) * (key->NoiseOrientation.y * n[1]) +
                                 r.getRowVec3(2) * (key->NoiseOrientation.z * n[2]);
    const float length = w.length();
    // Scaled to unit length, the noise picks only the direction; the step's size comes from the
    // next line. A zero vector is left alone to avoid dividing by zero.
    const CommonCore::zdVec3 u = length > 0.0f ? w * (1.0f / length) : w;
    m_offset += u * (dt * key->Amplitude * key->AmplitudeMax);
    m_limit = key->AmplitudeMax * f;
    // Each component is clamped on its own: with AmplitudeMax 10 and f 0.5, an x of 7 becomes 5.
    for (float* c : {&m_offset.x, &m_offset.y, &m_offset.z})
    {
        if (*c < -m_limit)
            *c = -m_limit;
        else if (*c > m_limit)
            *c = m_limit;
    }
    camera->setPosition(base + m_offset);
    return true;
}
} // namespace ZendelGame
