#pragma once
// pgmGAcPlayer: a character of the player's party ("PlayPlayer"). The
// party's characters are spawned as players by the player game states.
// Besides the character's components a player carries its experience
// controller and the things by which the world notices it: a static trigger
// target, a streaming trigger target named "streamingTriggerTarget_<name>"
// and a trigger volume reporting it as PLAYER (16); the fight, spawn and
// interaction triggers. A library reload
// drops the definition before the libraries go and applies it again, with
// the character's look, once they are back; an equipment change rebuilds
// the look.
//
// Saved as the section "PlayPlayer" version 1 (nothing of its own), then the
// character's. Editor property "PLAYER\CharacterTag" (read only).

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace Zendel
{
class zdiTriggerVolume;
}

namespace ZendelGame
{
class pgmGAcPlayer : public pgmGAcCharacter
{
    GCO_DECLARE_CLASS()

public:
    // The trigger filters a player's triggers use.
    static constexpr uint32_t kFilterMob = 1;
    static constexpr uint32_t kFilterSpawn = 2;
    static constexpr uint32_t kFilterInteraction = 8;
    static constexpr uint32_t kFilterPlayer = 16;

    using pgmGAcCharacter::pgmGAcCharacter;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    bool serialize(Zendel::zdiArchive& archive) override;
    // The character's components, then the experience controller and the
    // triggers (see the class comment).
    void initComponents() override;
    // The character's part, then the trigger volume.
    void setEnabled(bool enabled) override;
    // The character's version, then library reloads and equipment changes.
    void onGameEvent(const gcoGameEvent* event) override;

    // The volume that reports the player to the world's triggers (not owned;
    // null before initComponents).
    Zendel::zdiTriggerVolume* getTriggerVolume() const { return m_triggerVolume; }
    Zendel::zdiHandle getStreamingTriggerTarget() const { return m_streamingTarget; }

private:
    Zendel::zdiTriggerVolume* m_triggerVolume = nullptr;
    Zendel::zdiHandle m_streamingTarget = 0;
};
} // namespace ZendelGame
