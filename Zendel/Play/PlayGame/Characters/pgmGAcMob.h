#pragma once
// pgmGAcMob: a character of the world that is not played ("PlayMob"):
// enemies, traders and other non-player characters. Besides the
// character's components it carries the equipment and, for a trader that
// sells listed items (or only buys), the inventory. The spawn code makes
// mobs at run time (createMob). A library reload drops the definition before
// the libraries go and applies it again once they are back.
//
// Saved as the section "PlayMob" version 1 (nothing of its own), then the
// character's. Editor property "PLAYER\CharacterTag" (writing it reloads the
// definition).

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace Zendel
{
class zdiWorld;
class zdiTriggerVolume;
} // namespace Zendel

namespace ZendelGame
{
class pgmGAcMob : public pgmGAcCharacter
{
    GCO_DECLARE_CLASS()

public:
    // What the fight triggers of player characters look for.
    static constexpr uint32_t kTriggerFlags = 1;

    using pgmGAcCharacter::pgmGAcCharacter;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // A new mob of the tag in the world, on a new engine object of that name
    // (the engine names it when the name is empty), with the spawn name and
    // its components. Null when an object of that name exists, the engine
    // refuses it, or the tag names no character definition (the mob made is
    // despawned).
    static pgmGAcMob* createMob(Zendel::zdiWorld* world, const char* name, const char* tag, const char* spawnName);

    // --- overrides
    // The character's part, then the equipment's.
    void release(bool destroying) override;
    // Section "PlayMob" version 1, then the character's.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The equipment (and a trader's inventory), then, when the tag names a
    // character definition, the character's components.
    void initComponents() override;
    // The character's version; library unloading (4, 0) drops the
    // definition, loading (4, 1) applies it again.
    void onGameEvent(const gcoGameEvent* event) override;
    // The character's version, then the model is released.
    void disablePhysicsBody() override;
    // The character's version, then the equipment follows the definition.
    void setCharacterElement(pliCharacter* element) override;
    // The character's part; the mob's trigger volume follows.
    void applyEnabled(bool enabled) override;

    // The tag becomes the definition's name: the definition is dropped, the
    // tag stored and the definition applied again.
    bool changeCharacterTag(const char* tag);

private:
    // The volume by which the world's triggers notice the mob.
    Zendel::zdiTriggerVolume* m_triggerVolume = nullptr;
};
} // namespace ZendelGame
