#pragma once
// puiStateInGameFightInfo: the fight information (id 84), a child of the
// fight display. Small life bars over the heads of the characters that
// matter (the player's targets; every living enemy while the tactical pause
// is on), sized by the distance to the camera and shown only in front of the
// camera with a clear line of sight; a boss's life on the boss bar; and, in
// the tactical pause, the details (name, attack, armor, states) of the
// locked target.

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiLineOfSightTable.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGAcCharacter;
struct pliCharacter;
class puiStateInGameFight;

class puiStateInGameFightInfo : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 84;
    static constexpr int32_t kEntryCount = 30;
    // Characters whose sight is checked with ranges made at the screen's load.
    static constexpr int32_t kSightRoom = 8;
    static constexpr uint32_t kSightMask = 33;
    static constexpr float kSightKeepTime = 5.0f;

    struct AttackRow
    {
        Zendel::zdiGuiHandle scene = 0;
        Zendel::zdiGuiHandle value = 0;
        Zendel::zdiGuiHandle image = 0;
    };

    // One head bar (the boss bar has the same layout).
    struct HeadEntry
    {
        guiControlItem control;
        guiControlItem bar;
        Zendel::zdiGuiHandle name = 0;
        gcoGameActor* character = nullptr;
        float trail = 100.0f;
        float lastLife = 0.0f;
        double lastDecrease = 0.0;
        bool used = false;
        float width = 0.0f;
        float height = 0.0f;
        Zendel::zdiGuiHandle attack = 0;
        AttackRow attackRows[2];
        Zendel::zdiGuiHandle armor = 0;
        Zendel::zdiGuiHandle armorLabel = 0;
        Zendel::zdiGuiHandle states = 0;
        Zendel::zdiGuiHandle stateIcons[4] = {};
    };

    puiStateInGameFightInfo();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;

    void clearSecondaryTargetLatch() { m_secondaryLatch = false; }
    bool isSecondaryTargetLatched() const { return m_secondaryLatch; }
    // The entry showing the character (the boss bar included), or null.
    const HeadEntry* findEntry(const gcoGameActor* character) const;
    const HeadEntry& getEntry(int32_t index) const { return m_entries[index]; }
    const HeadEntry& getBossEntry() const { return m_boss; }
    const puiLineOfSightTable& getSightTable() const { return m_sight; }

private:
    void bindEntry(HeadEntry& entry, Zendel::zdiGuiHandle control);
    void hideEntry(HeadEntry& entry);
    void beginSelection();
    void endSelection();
    void normalSelection(pgmGAcCharacter* controlled, const gcoFrameData* frame);
    void focusSelection(pgmGAcCharacter* controlled, const gcoFrameData* frame);
    void showBar(gcoGameActor* actor, float opacity, float size, bool statusIcons, const gcoFrameData* frame);
    HeadEntry* takeEntry(pgmGAcCharacter* character);
    void fillStates(HeadEntry& entry, pgmGAcCharacter* character, bool statusIcons);
    void showDetails(pgmGAcCharacter* controlled);
    bool isEnemy(const gcoGameActor* actor) const;
    CommonCore::zdVec3 cameraPoint() const;
    // The details' name of the character, built when the character shown
    // changes and kept while it stays.
    const CommonCore::zdUniString& detailsName(pgmGAcCharacter* character);

    HeadEntry m_entries[kEntryCount];
    HeadEntry m_boss;
    Zendel::zdiGuiHandle m_visuals[4] = {};
    bool m_secondaryLatch = false;
    puiLineOfSightTable m_sight{kSightKeepTime};
    // Scratch kept across frames: the status ids of the bar being filled.
    CommonCore::zdVector<int32_t> m_stateIds;
    const pgmGAcCharacter* m_detailsCharacter = nullptr;
    const pliCharacter* m_detailsDefinition = nullptr;
    static constexpr uint32_t kDetailsNameRoom = 64;
    CommonCore::zdUniString m_detailsName;
};
} // namespace ZendelGame
