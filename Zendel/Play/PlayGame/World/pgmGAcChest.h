#pragma once
// pgmGAcChest ("Chest"): an interactive object that holds loot: its loot
// component (made savable) remembers whether the loot was given, and that
// state is saved with the chest.

#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"

namespace ZendelGame
{
class pgmGCoLoot;

class pgmGAcChest : public pgmGAcInteractiveObject
{
    GCO_DECLARE_CLASS()

public:
    // The archive format from which a chest's saved state carries its loot.
    static constexpr uint32_t kLootStateFormat = 24;

    using pgmGAcInteractiveObject::pgmGAcInteractiveObject;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The interactive object's components, then the loot component.
    void initComponents() override;
    // Design data: section "Chest" version 1, then the interactive object's.
    bool serialize(Zendel::zdiArchive& archive) override;
    // From archive format 24 on, section "Chest" version 1 with the loot
    // component's state; then the interactive object's state.
    bool serializeState(Zendel::zdiArchive& archive) override;

    pgmGCoLoot* getLoot() const { return m_loot; }

private:
    pgmGCoLoot* m_loot = nullptr;
};
} // namespace ZendelGame
