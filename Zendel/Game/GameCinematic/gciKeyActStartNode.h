#pragma once
// gciKeyActStartNode ("KeyActStartNode"): the span of a line cutscene during which a dialogue's node runs (its choices
// are offered). It fires a gciStartNodeContext (see gciKeyActDialogSpan). Section "KeyActStartNode" version 2.

#include "Game/GameCinematic/gciKeyActDialogSpan.h"

namespace ZendelGame
{
class gciKeyActStartNode : public gciKeyActDialogSpan
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActStartNode() = default;
    gciKeyActStartNode(gciTrack* track, float time) : gciKeyActDialogSpan(track, time) {}
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;

protected:
    gciKeyDynamicContext* createContext(gciGAcCutscenePlayer& player) override;
    void reportSkippedSpan(gciGacDialogPlayer& dialog) override;
};
} // namespace ZendelGame
