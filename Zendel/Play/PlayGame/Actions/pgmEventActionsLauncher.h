#pragma once
// pgmEventActionsLauncher: what a spawn point or a squad does when its fight
// ends (won, lost or cancelled), when its character dies or takes damage, or
// when the whole squad is dead. The owner embeds the launcher and forwards
// its game events; the launcher maps them to event kinds and fires every
// matcher of that kind whose conditions hold, in matcher order.
//
// The editor edits at most four matchers through "EVENTACTIONS\EventTypeN";
// a launcher that holds more (only old or hand-made data) refuses edits.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class pgmActionList;
class pgmEventActionsMatcher;
struct gcoGameEvent;

class pgmEventActionsLauncher : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kVersion = 1;
    // The matchers the editor reaches by index.
    static constexpr int32_t kEditedMatchers = 4;
    using ActionListCallback = void (*)(pgmActionList& list, void* data);

    pgmEventActionsLauncher() = default;
    pgmEventActionsLauncher(const pgmEventActionsLauncher&) = delete;
    pgmEventActionsLauncher& operator=(const pgmEventActionsLauncher&) = delete;
    ~pgmEventActionsLauncher() override;

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    // Section "EventActionsLauncher": "NbMatchers", then every matcher.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The owner goes on to every matcher.
    void setOwner(gcoGameObject* owner) override;

    // A gameplay event of a fight end, a death, damage or a squad's end
    // launches its kind; every other event is ignored.
    void onGameEvent(const gcoGameEvent* event);
    // Fires every matcher of the kind whose conditions hold; true when any
    // matcher has the kind, fired or not.
    bool launch(int32_t kind);
    // The event kind a game event stands for (NONE for any other event).
    static int32_t kindOfEvent(const gcoGameEvent& event);

    bool hasActionsForEvent(int32_t kind) const;
    bool hasFightWonActions() const;
    bool hasFightLostActions() const;
    void forEachActionList(ActionListCallback callback, void* data);
    // Requests what every matcher's commands need, in matcher order.
    void loadResources();
    // Every matcher's streaming item, into list.
    void collectStreamingItems(gcoGameActor::StreamingItemArray& list, gcoGameActor::StreamingItemArray& items) const;

    // The editor's setter: see pgmEventActionsLauncher.cpp. Answers the
    // matcher's index, or -1 when none is set (refused or removed).
    int32_t setEventType(int32_t index, int32_t kind);
    int32_t getEventType(int32_t index) const;
    int32_t getMatcherCount() const { return m_matchers.getCount(); }
    pgmEventActionsMatcher* getMatcher(int32_t index) const;

    // Copies every matcher into a freshly made launcher, bound to its owner.
    bool copyTo(pgmEventActionsLauncher& target) const;
    // Squad data of versions 4 and 5 kept a won and a lost action list.
    bool readLegacyFightActions(Zendel::zdiArchive& archive);

private:
    pgmEventActionsMatcher* makeMatcher();
    void destroyMatcher(pgmEventActionsMatcher* matcher);
    void destroyAll();

    CommonCore::zdVector<pgmEventActionsMatcher*> m_matchers;
};
} // namespace ZendelGame
