#pragma once
// pciChaFollowPathContext: the walk a follow-path key started. Each player
// update orders the character bound to the key's animated object toward the
// point ahead on the path and moves the point on as the character reaches
// it; the walk is over when the path ran out. Stopping it cancels only the
// displacement it ordered.

#include "Game/GameCinematic/gciKeyDynamicContext.h"
#include "Play/PlayGame/Movement/pgmPathDisplacementController.h"

namespace ZendelGame
{
class pciKeyActChaFollowPath;

class pciChaFollowPathContext : public gciKeyDynamicContext
{
    GCO_DECLARE_CLASS()

public:
    explicit pciChaFollowPathContext(pciKeyActChaFollowPath* key);

    bool start(gciGAcCutscenePlayer* player) override;
    bool update(gciGAcCutscenePlayer* player, const float& from, const float& to) override;
    bool stop(gciGAcCutscenePlayer* player) override;
    bool cancel(gciGAcCutscenePlayer*) override { return true; }
    bool isFinished(gciGAcCutscenePlayer* player, const float& from) override;

    const pgmPathDisplacementController& getPathController() const { return m_path; }

private:
    gcoGameActor* findActor(gciGAcCutscenePlayer* player) const;

    pciKeyActChaFollowPath* m_followKey;
    pgmPathDisplacementController m_path;
};
} // namespace ZendelGame
