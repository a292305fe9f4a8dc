#pragma once
// pgmGCoDiaryController: the diary pages the player unlocked, kept by their
// 16-bit ids in unlock order; the journal turns them back into pages with
// pliDiaryLibrary::findPageById. A component of the GameState actor.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class pgmGCoDiaryController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Unlocks the diary library's page of that name and posts the host event
    // {5, DIARY_ENTRY, page name}. Nothing for a null name, a page the
    // library does not know or one unlocked already. True when unlocked.
    bool unlockPage(const char* name);
    bool isUnlocked(uint16_t id) const;
    const CommonCore::zdVector<uint16_t>& getUnlockedPages() const { return m_pages; }

private:
    CommonCore::zdVector<uint16_t> m_pages;
};
} // namespace ZendelGame
