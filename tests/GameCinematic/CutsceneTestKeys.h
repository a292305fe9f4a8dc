#pragma once
// Key kinds for the cutscene tests: an action key and two interpolation key
// classes that record what the tracks and the player ask of them, in order,
// into one shared log ("trigger 1.5", "end 2", "skip 5 false", ...).

#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCinematic/gciKeyDynamicContext.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"

#include <string>
#include <vector>

namespace ZendelTest
{
std::vector<std::string>& cutsceneTestLog();

class CutsceneTestKey : public ZendelGame::gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    CutsceneTestKey() = default;
    CutsceneTestKey(ZendelGame::gciTrack* track, float time, float duration) : gciKeyAction(track, time)
    {
        Duration = duration;
    }
    static ZendelGame::gcoGameObject* create();

    int32_t getActionKind() const override { return POINT; }
    bool canTrigger(ZendelGame::gciGAcCutscenePlayer* player, ZendelGame::gciBoundObject bound, const float& from,
                    const float& to) override;
    // With makesContext set, a context that lasts until the key's end.
    bool trigger(ZendelGame::gciGAcCutscenePlayer* player, ZendelGame::gciBoundObject bound) override;
    bool onStop(ZendelGame::gciGAcCutscenePlayer* player, ZendelGame::gciBoundObject bound) override;
    bool onSkip(ZendelGame::gciGAcCutscenePlayer* player, ZendelGame::gciBoundObject bound,
                bool alreadyReached) override;
    void onPlayerEvent(ZendelGame::gciGAcCutscenePlayer* player, ZendelGame::gciBoundObject bound, const float& from,
                       const float& to) override;

    bool makesContext = false;
};

// A context that records its calls and finishes after its key's end.
class CutsceneTestContext : public ZendelGame::gciKeyDynamicContext
{
    GCO_DECLARE_CLASS()

public:
    explicit CutsceneTestContext(ZendelGame::gciKeyAction* key) : gciKeyDynamicContext(key) {}
    bool start(ZendelGame::gciGAcCutscenePlayer* player) override;
    bool update(ZendelGame::gciGAcCutscenePlayer* player, const float& from, const float& to) override;
    bool stop(ZendelGame::gciGAcCutscenePlayer* player) override;
    bool cancel(ZendelGame::gciGAcCutscenePlayer*) override { return true; }
    bool isFinished(ZendelGame::gciGAcCutscenePlayer* player, const float& from) override;
};

class CutsceneTestValueKey : public ZendelGame::gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    static ZendelGame::gcoGameObject* create();
    bool apply(ZendelGame::gciGAcCutscenePlayer* player, int32_t handleIndex, ZendelGame::gciBoundObject bound,
               ZendelGame::gciKeyPair& pair, const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 1u; }
};

class CutsceneTestOtherValueKey : public CutsceneTestValueKey
{
    GCO_DECLARE_CLASS()

public:
    static ZendelGame::gcoGameObject* create();
};
} // namespace ZendelTest
