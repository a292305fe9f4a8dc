/*
 * Drains the device events the host has queued for this manager and turns them into attachments,
 * removals and selections on the host's player inputs. The constructor obtains the listener handle
 * that update needs, and the destructor gives it back. Configuration numbers are kept per game
 * slot and become the names that player inputs load, while context and command ids are looked up
 * in tables that stay null until a derived class sets them. Host services are fetched again for
 * every operation, so a call made without them does nothing or gives a default answer.
 */
#include "Game/GameCore/gcoInputManager.h"

#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstdio>

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host
// allocator.
constexpr uint32_t kInputManagerDestroyInstanceLine = 29;

const char* const kUnknownName = "UNKNOWN";

Zendel::zdiDeviceService* deviceService()
{
    return Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getDeviceService);
}

Zendel::zdiInputService* inputService()
{
    return Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getInputService);
}

bool isGameSlot(int32_t slot) { return slot >= 0 && slot < gcoInputManager::kGameSlotCount; }

// The configuration name of number n.
void formatConfigName(char (&name)[32], int32_t n) { std::snprintf(name, sizeof(name), "player_config%d", n); }

int32_t findId(const CommonCore::zdEnumDictionaryEntry* table, const char* name)
{
    // The tables start out null, so a lookup made before a derived class has set them ends here.
    if (!table)
        return -1;
    bool found = false;
    const int32_t value = *CommonCore::findEnumValueByName(table, name, &found);
    // The found flag decides the answer, not the value, so an entry whose own value is -1 looks
    // like a miss to the caller.
    return found ? value : -1;
}

const char* findName(const CommonCore::zdEnumDictionaryEntry* table, int32_t id)
{
    if (!table)
        return nullptr;
    const char* name = CommonCore::findEnumNameByValue(table, id);
    return name ? name : kUnknownName;
}
} // namespace

GCO_DEFINE_SINGLETON_BASE(gcoInputManager, gcoManager, "InputManager", "GameCore/gcoInputManager",
                          kInputManagerDestroyInstanceLine)

// --- the property table "InputManager": the device service's verbose switch.
struct gcoInputManagerProperties
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        if (!gcoInstanceAs<gcoInputManager>(object) || !out)
            return false;
        // Without a device service the property still reads successfully, as false.
        Zendel::zdiDeviceService* devices = deviceService();
        *out = devices && devices->isVerbose();
        return true;
    }

    static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        if (!gcoInstanceAs<gcoInputManager>(object) || !value)
            return false;
        // Without a device service the value is dropped, yet the call still answers true.
        if (Zendel::zdiDeviceService* devices = deviceService())
            devices->setVerbose(*value);
        return true;
    }

    static gcoPropertyDescriptor verbose()
    {
        gcoPropertyDescriptor descriptor("Inputs\\Verbose", nullptr, gcoPropertyType::BOOL, false);
        descriptor.value.init(&get, &set, 0, 0, 0, nullptr);
        return descriptor;
    }
};

namespace
{
// Static objects of one source file are built in order of definition, so the descriptor has to
// stand above the table that receives its address.
gcoPropertyDescriptor s_verboseProperty = gcoInputManagerProperties::verbose();
gcoPropertyDescriptor* const s_inputManagerProperties[] = {&s_verboseProperty};
gcoPropertyTable s_inputManagerPropertyTable("InputManager", &gcoInputManager::s_classDefinition,
                                             s_inputManagerProperties, 1);
} // namespace

gcoInputManager::gcoInputManager()
{
    // The handle keeps its initial -1 when either service is absent, and update tests for that
    // value before it asks for events.
    Zendel::zdiDeviceService* devices = deviceService();
    if (devices && inputService())
        m_listenerHandle = devices->addListener(this);
}

gcoInputManager::~gcoInputManager()
{
    if (Zendel::zdiDeviceService* devices = deviceService())
        devices->removeListener(m_listenerHandle);
}

bool gcoInputManager::copyInto(gcoGameObject*) const { return false; }

Zendel::zdiPlayerInput* gcoInputManager::getSlotInput(int32_t slot)
{
    // The slot is not range-checked here; callers that also index m_playerConfigs check it
    // themselves.
    Zendel::zdiInputService* inputs = inputService();
    return inputs ? inputs->getPlayerInput(slot) : nullptr;
}

void gcoInputManager::update()
{
    Zendel::zdiDeviceService* devices = deviceService();
    if (!devices || m_listenerHandle == -1)
        return;
    uint32_t count = 0;
    const Zendel::zdiDeviceEvent* events = devices->getEvents(m_listenerHandle, count);
    // A null event array skips the loop whatever the count says, and the queue is still cleared
    // below.
    for (uint32_t i = 0; events && i < count; ++i)
    {
        const Zendel::zdiDeviceEvent& event = events[i];
        switch (event.type)
        {
        case Zendel::zdiDeviceConnected:
            onDeviceConnected(event.device);
            break;
        case Zendel::zdiDeviceRemoved:
            onDeviceRemoved(event.device);
            break;
        case Zendel::zdiDeviceReassigned:
            onDeviceReassigned(event.device);
            break;
        case Zendel::zdiDevicePickPlayerInput:
            // The pick starts from the current selection and its result replaces it at once, so a
            // second pick event in the same batch continues from the first one's result. A null
            // result clears the selection.
            if (Zendel::zdiInputService* inputs = inputService())
                selectPlayerInput(inputs->pickPlayerInput(m_selectedInput));
            break;
        case Zendel::zdiDevicePickPlayerInputFor:
            if (Zendel::zdiInputService* inputs = inputService())
                selectPlayerInput(inputs->pickPlayerInputFor(m_selectedInput, event.a, event.b));
            break;
        default:
            break;
        }
    }
    // Cleared only after the loop, because the loop reads the events through the pointer the
    // service handed out.
    devices->clearEvents(m_listenerHandle);
}

void gcoInputManager::onDeviceConnected(Zendel::zdiDevice* device)
{
    if (!device)
        return;
    const int32_t index = device->getPlayerIndex();
    // With the base count of 4 players, index 2 stays slot 2, while 5 (a game slot but no player)
    // and -1 both become slot 0. kGameSlotCount still bounds the slot if an override of
    // getPlayerCount answers more.
    const int32_t slot = index >= 0 && index < kGameSlotCount && index < getPlayerCount() ? index : 0;
    if (Zendel::zdiPlayerInput* input = getSlotInput(slot))
        input->attachDevice(device);
}

void gcoInputManager::onDeviceRemoved(Zendel::zdiDevice* device)
{
    if (Zendel::zdiInputService* inputs = inputService())
        inputs->removeDevice(device);
}

void gcoInputManager::onDeviceReassigned(Zendel::zdiDevice* device)
{
    Zendel::zdiInputService* inputs = inputService();
    if (!device || !inputs)
        return;
    // Unlike a new connection, a reassignment accepts all seven game slots and has no fallback:
    // index 5 goes to slot 5, and index 7 leaves the device with its present owner.
    const int32_t index = device->getPlayerIndex();
    // A negative index names no game slot either.
    if (!isGameSlot(index))
        return;
    // Detaching comes first so that the old owner has let go before the new one takes the device.
    // If the new slot has no player input, the device ends up with no owner.
    if (Zendel::zdiPlayerInput* owner = inputs->findDeviceOwner(device))
        owner->detachDevice(device);
    if (Zendel::zdiPlayerInput* input = inputs->getPlayerInput(index))
        input->attachDevice(device);
}

void gcoInputManager::onDeviceNotification(uint32_t, uint32_t, uint32_t) {}

int32_t gcoInputManager::findContextId(const char* name) const { return findId(m_contextTable, name); }

const char* gcoInputManager::getContextName(int32_t id) const { return findName(m_contextTable, id); }

int32_t gcoInputManager::findCommandId(const char* name) const { return findId(m_commandTable, name); }

const char* gcoInputManager::getCommandName(int32_t id) const { return findName(m_commandTable, id); }

bool gcoInputManager::loadPlayerConfigs(const char* fileName)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface_Unchecked())
    {
        const CommonCore::zdFileName file(fileName);
        host->loadInputConfig(static_cast<const char*>(file));
    }
    // getPlayerCount is virtual while m_playerConfigs has kGameSlotCount entries, so the second
    // bound keeps a larger answer inside the array. With the base count, slots 0 to 3 load here
    // and 4 to 6 do not.
    for (int32_t slot = 0; slot < getPlayerCount() && slot < kGameSlotCount; ++slot)
    {
        Zendel::zdiPlayerInput* input = getSlotInput(slot);
        if (!input)
            continue;
        // The prefix takes 13 characters, the longest int32_t 11 and the terminator 1, so a name
        // needs at most 25 of the 32 bytes. A slot whose number was never set loads
        // "player_config0".
        char name[32];
        formatConfigName(name, m_playerConfigs[slot]);
        input->loadConfig(name);
    }
    return true;
}

int32_t gcoInputManager::getPlayerCount() const { return kPlayerCount; }

Zendel::zdiPlayerInput* gcoInputManager::getPlayerInput() const { return m_selectedInput; }

void gcoInputManager::selectPlayerInput(Zendel::zdiPlayerInput* input)
{
    // The selection is stored even when no platform service is there to be told.
    m_selectedInput = input;
    if (Zendel::zdiPlatformService* platform =
            Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getPlatformService))
        platform->setActivePlayerInput(input);
}

int32_t gcoInputManager::getPlayerConfig(int32_t slot) const { return isGameSlot(slot) ? m_playerConfigs[slot] : 0; }

bool gcoInputManager::setPlayerConfig(int32_t slot, int32_t n)
{
    // The range check guards both the slot lookup and the array write at the end.
    Zendel::zdiPlayerInput* input = isGameSlot(slot) ? getSlotInput(slot) : nullptr;
    if (!input)
        return false;
    char name[32];
    formatConfigName(name, n);
    if (!input->loadConfig(name))
        return false;
    // Written only after the load succeeded, so after a failure getPlayerConfig and a later
    // loadPlayerConfigs still use the previous number.
    m_playerConfigs[slot] = n;
    return true;
}
} // namespace ZendelGame
