#pragma once
// pgmActionListResources: the streaming item through which a command action
// list has the files its actions will need loaded before they run (the
// speakers and voice bank of the dialogues it launches, the sound banks of
// the cutscenes it plays). Its actor is the list's owner; the list owns the
// item. Nothing follows its load or unload: the actions look their files up
// when they run.

#include "Game/GameCore/gcoGameActorStreamingItem.h"

namespace ZendelGame
{
class pgmActionListResources final : public gcoGameActorStreamingItem
{
public:
    explicit pgmActionListResources(gcoGameActor* owner) : gcoGameActorStreamingItem(owner) {}
    ~pgmActionListResources() override = default;

    void onLoaded() override {}
    void onUnloaded() override {}
};
} // namespace ZendelGame
