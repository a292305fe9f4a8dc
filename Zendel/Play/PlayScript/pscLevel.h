#pragma once
// pscLevel: the script of one level, the rules the data libraries do not
// express. The level manager (pscLevelManager) creates one per loaded level,
// picking the class registered as "Script_" plus the level file's name
// without its extension, and falls back to this class for every level
// without one. It calls the operations below in the level's order:
// gatherResources before the level starts, activate on every change to
// active, update each frame while active, deactivate on every change to
// inactive, onGameEvent for every event while the script exists.
//
// The base binds the default skill shortcuts, runs the level's start-up
// quest and fills the companion slots once per game (governed by the quest
// "QUESTS_SCRIPTS"), and gives or takes the weapons that quest elements
// allow. Nothing of a level script is saved.

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoGameObject.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
struct gcoGameEvent;
class pgmGAcCharacter;
class pgmGCoPlayerEquipment;

class pscLevel : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // Quest states as the quest log holds them.
    static constexpr int32_t kQuestInactive = 1;
    static constexpr int32_t kQuestActive = 2;
    static constexpr int32_t kQuestSuccess = 3;

    pscLevel() = default;

    // Level scripts are not copied.
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override { return false; }

    // While a weapon change is pending, clears it once the player's
    // equipment has finished loading.
    virtual void update(Zendel::zdiWorld* world, const gcoFrameData* frameData);
    // Default shortcuts; then, once per game, the start-up quest and the
    // level's companions.
    virtual void activate(Zendel::zdiWorld* world);
    virtual void deactivate(Zendel::zdiWorld* world);
    // The weapons the quest elements may give, with their models.
    virtual void gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world);
    // Quest-state changes of the weapon elements give or take weapons.
    virtual void onGameEvent(const gcoGameEvent* event);

    // Adds the item to the party's inventory when it lacks it (telling the
    // interface), puts it into the saved equipment with equip, and marks a
    // weapon change pending. Nothing without the controlled character's
    // player equipment or the game state's inventory.
    void giveWeapon(const char* itemName, bool equip);
    // Takes one unit of the item out of the inventory and the saved
    // equipment, and marks a weapon change pending.
    void takeNailGun(const char* itemName);

    bool isWeaponChangePending() const { return m_weaponChangePending; }

    // --- helpers shared by the level scripts
    // The controlled character of the world's game state, or null.
    static pgmGAcCharacter* findControlledCharacter(Zendel::zdiWorld* world);
    // Its player equipment, or null.
    static pgmGCoPlayerEquipment* findPlayerEquipment(Zendel::zdiWorld* world);
    // The host's current world, or null.
    static Zendel::zdiWorld* currentWorld();
    // Copies the template actor onto every waypoint of the world whose name
    // contains the marker (case-sensitive), dropped to the ground below it
    // and enabled. False, at once, when a marked waypoint is found but the
    // template actor is not: the caller's activation ends there.
    static bool spawnOnMarkedWaypoints(Zendel::zdiWorld* world, const char* marker, const char* templateName);
    // The shortcut bindings of the debug manager, by skill number.
    static void bindShortcut(int32_t slot, int32_t skillNumber);

    // Item names the base gives and takes.
    static constexpr const char* kNailGun = "wea_rl_nailgun01a_pla";
    static constexpr const char* kSyringe = "wea_hum_seringe01a_pla";
    static constexpr const char* kGlove = "wea_pla_glove02a";

protected:
    // A quest-state event (kind 5, code 2): its element name and new state.
    static bool readQuestState(const gcoGameEvent* event, const char*& name, int32_t& state);

    void setWeaponChangePending(bool pending) { m_weaponChangePending = pending; }

private:
    bool m_weaponChangePending = false;
};
} // namespace ZendelGame

// Defines the class record, name and factory of a level script registered
// under name: allocated through the host with the header path and line 13.
#define PSC_DEFINE_LEVEL_SCRIPT(Class, Name, HeaderPath)                                                               \
    ::ZendelGame::gcoGameObjectDefinition Class::s_classDefinition;                                                    \
    const char* Class::getRegisteredName() { return Name; }                                                            \
    ::ZendelGame::gcoGameObject* Class::create()                                                                       \
    {                                                                                                                  \
        constexpr uint32_t kFactoryLine = 13;                                                                          \
        return ::CommonCore::create<Class>(HeaderPath, kFactoryLine);                                                  \
    }                                                                                                                  \
    [[maybe_unused]] static const bool s_registered##Class = Class::s_classDefinition.initWithFactory(                 \
        &::ZendelGame::pscLevel::s_classDefinition, sizeof(Class), &Class::getRegisteredName, &Class::create);

// Declares the class record and factory of a level script.
#define PSC_DECLARE_LEVEL_SCRIPT()                                                                                     \
    GCO_DECLARE_CLASS()                                                                                                \
    static ::ZendelGame::gcoGameObject* create();
