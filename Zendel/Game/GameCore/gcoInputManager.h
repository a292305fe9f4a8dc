#pragma once
// gcoInputManager: the GameCore base of the input manager. It stands between
// the host's input devices and the game: it routes the devices the host
// reports to the players' inputs, keeps the player input selected, loads the
// players' input configurations and names the game's input contexts and
// commands (from tables the game's class supplies). The game's class
// (pcoInputManager) completes it.
//
// Singleton: both classes register under the one name "InputManager", share
// one instance pointer and the same hooks; the factory makes the game's class.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiDevice;
class zdiPlayerInput;
} // namespace Zendel

namespace ZendelGame
{
class gcoInputManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    // Singleton hooks shared with pcoInputManager; create() makes the game's
    // class, getInstance() is the guarded getter.
    GCO_DECLARE_SINGLETON_BASE(gcoInputManager)

public:
    // The game slots of the host's input service the manager enables,
    // disables and selects (0 to 3 the players, 4 to 6 further game slots).
    static constexpr int32_t kGameSlotCount = 7;
    static constexpr int32_t kPlayerCount = 4;

    // Registers with the host's device service as a listener when both the
    // device and the input service are there.
    gcoInputManager();
    ~gcoInputManager() override;

    // The input managers are not copied.
    bool copyInto(gcoGameObject* target) const override;

    // The frame's input pass: handles the device events queued since the
    // last frame, then releases them.
    virtual void update();
    // A device was plugged in: it goes to the player input of its player
    // index when that is a player slot, else to slot 0.
    virtual void onDeviceConnected(Zendel::zdiDevice* device);
    virtual void onDeviceRemoved(Zendel::zdiDevice* device);
    // A device changed player: the player input holding it lets go and the
    // one of its new index (a game slot) takes it.
    virtual void onDeviceReassigned(Zendel::zdiDevice* device);
    virtual void onDeviceNotification(uint32_t a, uint32_t b, uint32_t c);

    // The id of a context or command by name (patterns allowed, case
    // ignored); -1 for an unknown name or without a table.
    virtual int32_t findContextId(const char* name) const;
    // The name of the first context or command of that id; "UNKNOWN" for an
    // unknown id, null without a table.
    virtual const char* getContextName(int32_t id) const;
    virtual int32_t findCommandId(const char* name) const;
    virtual const char* getCommandName(int32_t id) const;

    // Hands the input configuration file to the host, then has each player
    // input load its configuration ("player_config<n>"); failed loads are
    // left as they are. Answers true.
    virtual bool loadPlayerConfigs(const char* fileName);
    virtual int32_t getPlayerCount() const;
    // The selected player input, or null.
    virtual Zendel::zdiPlayerInput* getPlayerInput() const;
    // Selects a player input (or none) and tells the platform.
    virtual void selectPlayerInput(Zendel::zdiPlayerInput* input);

    // The configuration number of a game slot (0 for another slot).
    int32_t getPlayerConfig(int32_t slot) const;
    // The slot's player input loads "player_config<n>"; n is kept only when
    // the load succeeds. False otherwise.
    bool setPlayerConfig(int32_t slot, int32_t n);

    // The listener handle; -1 when none was registered.
    int32_t getListenerHandle() const { return m_listenerHandle; }

    // The input manager while the host answers valid, null otherwise.
    static gcoInputManager* getInstanceGuarded() { return getInstance(); }

protected:
    // The player input of a slot of the host's input service, or null.
    static Zendel::zdiPlayerInput* getSlotInput(int32_t slot);

    const CommonCore::zdEnumDictionaryEntry* m_contextTable = nullptr;
    const CommonCore::zdEnumDictionaryEntry* m_commandTable = nullptr;

private:
    friend struct gcoInputManagerProperties;

    int32_t m_playerConfigs[kGameSlotCount] = {};
    Zendel::zdiPlayerInput* m_selectedInput = nullptr;
    int32_t m_listenerHandle = -1;
};
} // namespace ZendelGame
