#pragma once
// gciKeyActFade: what the fade-in and fade-out keys share (not registered):
// the colour (0-255) and whether the fade starts from the screen's current
// colour, their section's fields, their editor colour (their own, each
// channel capped at 0.8), and clearing the fade when the player rewinds or
// jumps. Each fades the screen its own way when the time crosses it, while
// the player shows the cutscene's own cameras (control mode 2).

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCinematic/gciKeyActionDuration.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

namespace ZendelGame
{
class gciKeyActFade : public gciKeyActionDuration
{
public:
    gciKeyActFade() { Duration = 0.3f; }

    bool copyInto(gcoGameObject* target) const override;
    void getDisplayColor(float color[4]) const override;
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    float Color[3] = {0.0f, 0.0f, 0.0f};
    bool FromCurrent = false;

protected:
    // The section `section` version 1 (Color, FromCurrent), then the action
    // key's sections.
    bool serializeFade(Zendel::zdiArchive& archive, const char* section);
    // Asks the host for the fade, the colour clamped to 0-255.
    void fade(float fadeIn, float stay, float fadeOut, bool fromCurrent) const;
    // Only while the player shows the cutscene's own cameras.
    static bool showsCutsceneCameras(const gciGAcCutscenePlayer* player);
};

// The editor's accessors of a fade key's fields, for the property table of
// each concrete key class.
template <typename Key> bool gciGetFadeColor(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    const Key* key = gcoInstanceAs<Key>(object);
    if (!key || !out)
        return false;
    *out = {key->Color[0], key->Color[1], key->Color[2]};
    return true;
}
template <typename Key> bool gciSetFadeColor(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    Key* key = gcoInstanceAs<Key>(object);
    if (!key || !value)
        return false;
    key->Color[0] = value->x;
    key->Color[1] = value->y;
    key->Color[2] = value->z;
    return true;
}
template <typename Key> bool gciGetFadeFromCurrent(bool* out, gcoGameObject** object, int32_t)
{
    const Key* key = gcoInstanceAs<Key>(object);
    if (!key || !out)
        return false;
    *out = key->FromCurrent;
    return true;
}
template <typename Key> bool gciSetFadeFromCurrent(gcoGameObject** object, const bool* value, int32_t)
{
    Key* key = gcoInstanceAs<Key>(object);
    if (!key || !value)
        return false;
    key->FromCurrent = *value;
    return true;
}
// The editor's properties of a fade key (its colour, then FromCurrent),
// under the names the key gives them.
template <typename Key> gcoPropertyDescriptor gciDescribeFadeColor(const char* name)
{
    return gcoDescribeProperty(name, gcoPropertyType::COLOR, &gciGetFadeColor<Key>, &gciSetFadeColor<Key>);
}
template <typename Key> gcoPropertyDescriptor gciDescribeFadeFromCurrent(const char* name)
{
    return gcoDescribeProperty(name, gcoPropertyType::BOOL, &gciGetFadeFromCurrent<Key>, &gciSetFadeFromCurrent<Key>);
}
} // namespace ZendelGame
