#pragma once
// gciKeyActPlaySentence ("KeyActPlaySentence"): the span of a line cutscene during which a dialogue line's sentence is
// spoken. It fires a gciPlaySentenceContext (see gciKeyActDialogSpan). Section "KeyActPlaySentence" version 2.

#include "Game/GameCinematic/gciKeyActDialogSpan.h"

namespace ZendelGame
{
class gciKeyActPlaySentence : public gciKeyActDialogSpan
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActPlaySentence() = default;
    gciKeyActPlaySentence(gciTrack* track, float time) : gciKeyActDialogSpan(track, time) {}
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;

protected:
    gciKeyDynamicContext* createContext(gciGAcCutscenePlayer& player) override;
    void reportSkippedSpan(gciGacDialogPlayer& dialog) override;
};
} // namespace ZendelGame
