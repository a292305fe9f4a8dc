#pragma once
// puiStateInteractionInfo ("StateInteractionInfo", id 33,
// "gui_ingame_interaction.gui"): up to five prompts next to what the
// controlled character can use: four bound to the interaction buttons (up,
// down, left, right) and an information panel. Every open frame it picks the
// best interaction around the character (by slot priority, through five
// search sectors, with a line of sight when the interaction asks for one),
// gathers the other interactions of the same actor, writes their texts, lays
// the prompts out and places them at the screen point of the interaction.
// A button runs its prompt's interaction and hides the prompts for a second;
// after a fight they stay away for three.

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"
#include "Play/PlayGame/World/pgmInteraction.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGAcCharacter;
class puiComposedText;
class puiStateInteractionSlot;

class puiStateInteractionInfo : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 33;
    // Interactions gathered in the room kept from the load.
    static constexpr int32_t kCandidateRoom = 32;
    static constexpr const char* kSceneFile = "gui_ingame_interaction.gui";
    static constexpr int32_t kSlotCount = 5;
    static constexpr int32_t kInfoSlot = 4;
    // The wheels of the tactical pause, under which no prompt shows.
    static constexpr int32_t kSkillWheel = 85;
    static constexpr int32_t kOrdersWheel = 87;

    // What one search runs with.
    struct Query
    {
        gcoGameActor* character = nullptr;
        CommonCore::zdVec3 position;
        CommonCore::zdVec3 forward;
        CommonCore::zdVec3 cameraDirection;
        gcoGameActor* ownerFilter = nullptr;
    };

    puiStateInteractionInfo();
    ~puiStateInteractionInfo() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    // Unlike the other screens it tells the host nothing when it opens.
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    void bindSlots();
    bool canShowPrompts() const;
    bool findInteractions();
    bool refreshSlots();
    bool placeOnScreen();
    // Stores the reference; false (and the text marked for a rebuild) when
    // it differs from the one held.
    bool assignSlot(int32_t index, const pgmInteractionRef& reference);
    pgmInteractionRef findBestInteraction(const Query& query, int32_t slot);
    // Runs the prompt's interaction when its button is pressed.
    bool pressSlot(int32_t index, int32_t command);
    void setPromptFlag(bool shown);

    puiStateInteractionSlot& getSlot(int32_t index) const { return *m_slots[index]; }
    const guiControlItem& getContainer() const { return m_container; }
    const CommonCore::zdVec3& getPromptPoint() const { return m_promptPoint; }
    float getHideTimer() const { return m_hideTimer; }
    void setHideTimer(float seconds) { m_hideTimer = seconds; }

private:
    bool collectCandidates(const Query& query);
    void buildText(int32_t index, puiComposedText& text) const;
    void markAllChanged();
    void handleFightDisengaged(const guiMessage& message);

    puiStateInteractionSlot* m_slots[kSlotCount] = {};
    guiControlItem m_container;
    CommonCore::zdVec3 m_promptPoint;
    float m_hideTimer = 0.0f;
    CommonCore::zdVector<pgmInteractionRef> m_candidates;
};
} // namespace ZendelGame
