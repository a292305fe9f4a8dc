#pragma once
// pciInitCinematicPostProcessor: when a story cutscene really begins, every
// living character it uses drops its actions and takes its normal stance at
// once, but those a key at the very start already put in the state it wants
// (kept actors). Ambient dialogues leave the characters as they are.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciInitCinematicPostProcessor.h"

namespace ZendelGame
{
class gcoGameActor;

class pciInitCinematicPostProcessor : public gciInitCinematicPostProcessor
{
    GCO_DECLARE_CLASS()

public:
    void activate(gciGAcCutscenePlayer* player) override;
    void keepActor(gcoGameActor* actor);
    int32_t getKeptCount() const { return keptActors.getCount(); }

private:
    CommonCore::zdVector<gcoGameActor*> keptActors;
};
} // namespace ZendelGame
