#pragma once
// gciKeyActPlaySound ("KeyActPlaySound"): plays the sound event Name of the
// sound bank file Bank at the object its animated object is bound to. The
// sound lives in a gciPlaySoundContext, so the player stops it when the key
// fires again or playback ends. Its length is the event's, as the host tells
// it; the game asks once per key, the editor on every call (the bank may
// change under it). Section "KeyActPlaySound" version 2 (version 1 carried
// a volume factor that is no longer used).

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActPlaySound : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActPlaySound() = default;
    gciKeyActPlaySound(gciTrack* track, float time) : gciKeyAction(track, time) {}
    static gcoGameObject* create();

    // The names only: the length cache is asked again by the copy.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return CONTENT_LENGTH; }
    // 0 without a player, for a muted player or without a bank.
    float getLength(gciGAcCutscenePlayer* player) const override;
    void getDisplayColor(float color[4]) const override;
    void preload(CommonCore::zdResourceHandler* handler, uintptr_t context) override;
    // False without a player, a bound object or both names; a muted player
    // answers true and plays nothing.
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer*, gciBoundObject, bool) override { return true; }

    // The editor's "CUTSCENE\\Bank": stores the name and loads the bank at once.
    void setBankAndLoad(const char* bank);

    CommonCore::zdString Bank;
    CommonCore::zdString Name;

private:
    mutable float m_cachedLength = 0.0f;
    mutable bool m_lengthCached = false;
};
} // namespace ZendelGame
