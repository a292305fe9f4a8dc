#pragma once
// gciKeyActPlaySentence ("KeyActPlaySentence"): the span of a line cutscene during which a dialogue line's sentence is
// spoken. It fires a gciPlaySentenceContext that tells the dialogue player driving the cutscene when the span starts
// and ends; a jump over a span not yet reached reports both at once. Its length is its Duration (1 s by default).
// Section "KeyActPlaySentence" version 2.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActPlaySentence : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActPlaySentence() { Duration = 1.0f; }
    gciKeyActPlaySentence(gciTrack* track, float time) : gciKeyAction(track, time) { Duration = 1.0f; }
    static gcoGameObject* create();

    // Before version 2 the section carried the Duration first, which wins
    // over the one of the base sections.
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return CONTENT_LENGTH; }
    // The editor's green of the dialogue keys.
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;
};
} // namespace ZendelGame
