#pragma once
// pscLvl40_41_csoutro: the script of the closing levels (every level file
// beginning with lvl4 that has no script of its own): the kid's book is worn,
// hidden, while its quest element is active.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl40_41_csoutro : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    static constexpr const char* kBook = "wea_hum_book01a_pla";

    // The base, then the pending book change clears once the player's
    // equipment has loaded.
    void update(Zendel::zdiWorld* world, const gcoFrameData* frameData) override;
    // The base's weapons, then the book with its model.
    void gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world) override;
    // "Q_EQUIP_KID_BOOK": active equips the book, inactive takes it off.
    void onGameEvent(const gcoGameEvent* event) override;

    // Puts the book into (or out of) the controlled character's saved
    // equipment; the inventory is not touched.
    void changeBook(bool equip);
    bool isBookChangePending() const { return m_bookChangePending; }

private:
    bool m_bookChangePending = false;
};
} // namespace ZendelGame
