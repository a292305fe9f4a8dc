#pragma once
// puiStateInGameFightDamageInfo: the floating combat texts (id 83), a child
// of the fight display. Each fighter has a row; what its character state
// reports (a heal, a dodge, an evasion, a block, a state's name) rises from
// its head for as long as the text's animation plays, stacked half a label
// higher per text. A life loss shows no text; a row serves at most fifteen
// texts at once, and at most thirty characters have a row.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiControlDamageInfo.h"
#include "Play/PlayGUI/puiState.h"
#include "Play/PlayGame/Characters/pgmCharacterQuickInfo.h"

namespace ZendelGame
{
struct pgmCharacterQuickInfo;

class puiStateInGameFightDamageInfo : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 83;
    static constexpr int32_t kRowCount = 30;
    static constexpr int32_t kInfoRoom = 32;

    puiStateInGameFightDamageInfo();

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void resetScreen() override;

    const puiControlDamageInfo* findRow(const gcoGameActor* character) const;
    const puiControlDamageInfo& getRow(int32_t index) const { return m_rows[index]; }

private:
    void startText(puiControlDamageInfo& row, const pgmCharacterQuickInfo& info);

    puiControlDamageInfo m_rows[kRowCount];
    // What the states reported this frame; its room is kept across frames.
    CommonCore::zdVector<pgmCharacterQuickInfo> m_infos;
};
} // namespace ZendelGame
