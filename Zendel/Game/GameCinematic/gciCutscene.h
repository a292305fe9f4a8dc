#pragma once
// gciCutscene: a cutscene as designed in the host's editor: its time range
// (seconds, GlobalStartTime to GlobalEndTime), its type, the handles naming
// what it animates (the position in handleInfos is the handle index used
// everywhere) and its animated objects. The host owns cutscene objects;
// players only point to them, and a cutscene keeps the list of the players
// bound to it so that a cutscene destroyed first lets them go (an editor may
// close a cutscene its player still shows). Section "Cutscene" version 6.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace Zendel
{
class zdiCutsceneRecord;
}

namespace ZendelGame
{
class gciAnimatedObj;
class gciGAcCutscenePlayer;
class gciHandleInfo;

class gciCutscene : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    enum CutsceneType : int32_t
    {
        CINEMATIC = 0,
        FREE_CAM = 1,
        AMBIANCE = 2,
        GAME_PLAY = 3,
        TEST = 4,
    };
    // Cutscene times snap to frames of 1/30 s.
    static constexpr float kFramesPerSecond = 30.0f;

    gciCutscene() = default;
    ~gciCutscene() override;
    static gcoGameObject* create();

    // Copies nothing: a cutscene is the host's resource.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    float getGlobalStartTime() const { return GlobalStartTime; }
    void setGlobalStartTime(float seconds) { GlobalStartTime = seconds; }
    float getGlobalEndTime() const { return GlobalEndTime; }
    // Snaps to the frame after the value's last whole frame (2.0 s after the
    // start gives 61 frames).
    void setGlobalEndTime(float seconds);
    int32_t getFrameCount() const;
    void setFrameCount(int32_t frames);
    int32_t getCutsceneType() const { return CutsceneType; }
    void setCutsceneType(int32_t type) { CutsceneType = type; }

    // The host record's name into out (empty without a record); false without one.
    bool getName(CommonCore::zdString& out) const;
    // The record's name, null without a record.
    const char* getNameText() const;
    // Registers the value with the host's scene (0 leaves the record as it is).
    void setHostRecord(uintptr_t value);
    Zendel::zdiCutsceneRecord* getHostRecord() const { return m_hostRecord; }

    gciHandleInfo* getHandleInfo(int32_t index) const;
    int32_t getHandleCount() const { return m_handleInfos.getCount(); }
    // Index of the first equal handle record, -1 when none.
    int32_t findHandleInfo(const gciHandleInfo& record) const;
    int32_t indexOfAnimatedObject(const gciAnimatedObj* object) const;
    bool isHandleUsed(int32_t index) const;
    // Takes the record or object (false when it cannot be stored; the
    // caller keeps it).
    bool addHandleInfo(gciHandleInfo* record);
    // Destroys the record at index and closes the gap (references to it are
    // the caller's: see gciCutHandleInfoHelper).
    void removeHandleInfoAt(int32_t index);
    bool addAnimatedObject(gciAnimatedObj* object);
    // Takes the object off the list without destroying it (false when it is
    // not there); the caller owns it then.
    bool detachAnimatedObject(gciAnimatedObj* object);
    // Swaps two entries of the list (nothing for an index out of range).
    void swapAnimatedObjects(int32_t a, int32_t b);

    void setEditedBy(bool edited, uintptr_t playerHandle);
    // The players bound to this cutscene (each links and unlinks itself).
    gciGAcCutscenePlayer* getFirstBoundPlayer() const { return m_firstPlayer; }
    bool isEditedByEditor() const { return editedByEditor; }
    uintptr_t getEditingPlayer() const { return editingPlayer; }

    void attachAnimatedObjects();
    void preload(CommonCore::zdResourceHandler* handler, uintptr_t context);

    const CommonCore::zdVector<gciAnimatedObj*>& getAnimatedObjects() const { return m_animatedObjects; }

    float GlobalStartTime = 0.0f;
    float GlobalEndTime = 60.0f;
    int32_t CutsceneType = CINEMATIC;
    bool editedByEditor = false;
    uintptr_t editingPlayer = 0;

private:
    friend class gciGAcCutscenePlayer;

    Zendel::zdiCutsceneRecord* m_hostRecord = nullptr;
    // The head of the players' list, chained through the players.
    gciGAcCutscenePlayer* m_firstPlayer = nullptr;
    CommonCore::zdVector<gciAnimatedObj*> m_animatedObjects;
    CommonCore::zdVector<gciHandleInfo*> m_handleInfos;
};
} // namespace ZendelGame
