#pragma once
// pcoInputManager: the game's input manager. Over its GameCore base it names
// the game's input contexts and commands, enables and selects the player
// inputs as the game or the editor needs them, and can feed a command to the
// host for a number of frames as if it were pressed (the "Emulate\" properties).
//
// Registered as "InputManager" (the name its GameCore base carries too) with
// the hooks of gcoInputManager.

#include "Game/GameCore/gcoInputManager.h"

namespace ZendelGame
{
class pcoInputManager : public gcoInputManager
{
    GCO_DECLARE_CLASS()

public:
    // In the game every game slot is enabled and none selected; in the
    // editor slot 0 is selected (and so alone enabled).
    pcoInputManager();

    // The frame's input pass: the device events, then the emulated command.
    void update() override;
    // After the base: a null input enables every game slot, another enables
    // its own slot alone.
    void selectPlayerInput(Zendel::zdiPlayerInput* input) override;
    // After the base, the device plugged in last is the active one; its
    // removal leaves none active.
    void onDeviceConnected(Zendel::zdiDevice* device) override;
    void onDeviceRemoved(Zendel::zdiDevice* device) override;
    // The device that pad vibrations go to; null when none is plugged in.
    Zendel::zdiDevice* getActiveDevice() const { return m_activeDevice; }

    // Selects the first active player input of the game slots (none when no
    // slot is active).
    void selectFirstActivePlayerInput();
    // True when nothing is selected, else whether the selected input is active.
    bool isSelectedPlayerInputActive() const;

    // Value `index` of a command of a player input; 0 when the command is
    // unknown to it or has no values.
    static float getCommandValue(Zendel::zdiPlayerInput* input, int32_t command, int32_t index);

    // The names the host gives its player-input slots and owner kinds.
    static const char* getSlotName(int32_t slot);
    static const char* getOwnerName(int32_t owner);

    // The game's input contexts and commands, by name and id.
    static const CommonCore::zdEnumDictionaryEntry* getContextTable();
    static const CommonCore::zdEnumDictionaryEntry* getCommandTable();

    int32_t getEmulatedCommand() const { return m_emulatedCommand; }
    int32_t getEmulationCountDown() const { return m_emulationCountDown; }

    // Factory: a new input manager; null when the host refuses the block.
    static gcoGameObject* create();
    // The input manager while the host answers valid, null otherwise.
    static pcoInputManager* getInstanceGuarded();

private:
    friend struct pcoInputManagerProperties;

    uint8_t m_showContextMasks = 0;
    uint8_t m_showActiveCommands = 0;
    int32_t m_emulatedCommand = 0;
    // Frames left to feed the emulated command; negative feeds it every frame.
    int32_t m_emulationCountDown = 1;
    Zendel::zdiDevice* m_activeDevice = nullptr;
};
} // namespace ZendelGame
