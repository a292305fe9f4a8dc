#pragma once
// gciAnimatedObj: one object of a cutscene (bound to the handle
// ResCutObjID) with the tracks that animate it and, optionally, where it
// must stand when the cutscene is skipped. Owns its tracks and skip info;
// points to its cutscene. Section "AnimatedObj" version 2, then
// "ResCutObject".

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciKey.h"
#include "Game/GameCinematic/gciResCutObject.h"

namespace ZendelGame
{
class gciCutscene;
class gciSkipInfo;
class gciTrack;

class gciAnimatedObj : public gciResCutObject
{
    GCO_DECLARE_CLASS()

public:
    gciAnimatedObj() = default;
    ~gciAnimatedObj() override;
    static gcoGameObject* create();

    // New copies of the tracks and the skip info; the same cutscene.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    // Every track's update over (from, to] with the bound object of this
    // object's handle. With a camera filter other than -1, only an object
    // whose handle creates a "CutCamera" and a filter with bit 0 go on.
    virtual bool update(gciGAcCutscenePlayer* player, const float& from, const float& to, int32_t cameraFilter);
    virtual bool stop(gciGAcCutscenePlayer* player);
    virtual bool seek(gciGAcCutscenePlayer* player, const float& from, const float& to);
    virtual bool isLocked() const;
    // The name the editor shows: the created instance's name, else the
    // engine name of the bound object; null without a handle.
    virtual const char* getDisplayName(gciGAcCutscenePlayer* player) const;

    void setCutscene(gciCutscene* cutscene);
    gciCutscene* getCutscene() const { return m_cutscene; }
    int32_t indexOfTrack(const gciTrack* track) const;
    bool usesHandle(int32_t index) const;
    bool hasKeyOfClass(const gcoGameObjectDefinition* keyClass) const;
    // Takes the track (false when it cannot be stored; the caller keeps it).
    bool addTrack(gciTrack* track);
    // Takes the track off the list without destroying it (false when it is
    // not there); the caller owns it then.
    bool detachTrack(gciTrack* track);
    // Swaps two tracks of the list (nothing for an index out of range).
    void swapTracks(int32_t a, int32_t b);

    const CommonCore::zdVector<gciTrack*>& getTracks() const { return m_tracks; }
    gciSkipInfo* getSkipInfo() const { return m_skipInfo; }
    // Replaces the skip info (the old one is destroyed).
    void setSkipInfo(gciSkipInfo* skipInfo);

    // The bound object of this object's handle on the player (0 out of range).
    gciBoundObject getBound(gciGAcCutscenePlayer* player) const;

private:
    CommonCore::zdVector<gciTrack*> m_tracks;
    gciCutscene* m_cutscene = nullptr;
    gciSkipInfo* m_skipInfo = nullptr;
};
} // namespace ZendelGame
