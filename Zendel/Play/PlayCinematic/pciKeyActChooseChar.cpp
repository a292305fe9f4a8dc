/*
 * Makes a cutscene key ask the game state manager to switch the controlled character. The key
 * holds a single index, which copying, archiving and the editor property pass along unchanged, and
 * trigger hands it to the manager together with the player's world. One name table serves both the
 * archive and the editor.
 */
#include "Play/PlayCinematic/pciKeyActChooseChar.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActChooseChar::s_classDefinition;

const char* pciKeyActChooseChar::getRegisteredName() { return "KeyActChooseChar"; }

gcoGameObject* pciKeyActChooseChar::create()
{
    return CommonCore::create<pciKeyActChooseChar>("PlayCinematic\\pciKeyActChooseChar", __LINE__);
}

[[maybe_unused]] static const bool s_keyActChooseCharRegistered =
    pciKeyActChooseChar::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActChooseChar), &pciKeyActChooseChar::getRegisteredName,
        &pciKeyActChooseChar::create);

// The names map to zero-based indices, so PLA1 is 0 and PLA4 is 3. The null name ends the table,
// and kNone, the largest int32_t, can't collide with an index.
const CommonCore::zdEnumDictionaryEntry pciKeyActChooseChar::kCharacters[] = {
    {"NONE", kNone}, {"PLA1", 0}, {"PLA2", 1}, {"PLA3", 2}, {"PLA4", 3}, {nullptr, kNone}};

bool pciKeyActChooseChar::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (pciKeyActChooseChar* copy = gcoInstanceAs<pciKeyActChooseChar>(target))
        copy->Character = Character;
    return true;
}

bool pciKeyActChooseChar::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 2, "KeyActChooseChar");
        // Versions 1 and 2 read alike. A version 0 section holds no character, so the key keeps
        // its current value, kNone on a newly built one.
        if (!archive.isReading() || version.getStoredVersion() >= 1)
            archive.serializeEnum("Character", Character, kCharacters);
    }
    return gciKeyAction::serialize(archive);
}

bool pciKeyActChooseChar::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    pmaGameStateManager* manager = pmaGameStateManager::getInstance();
    if (!manager || !player)
        return false;
    // The player serves only to name the world. True means that the request was made, not that the
    // switch took place.
    manager->requestSwitchCharacter(player->getWorld(), Character);
    return true;
}

namespace
{
using KeyActChooseCharKey = pciKeyActChooseChar;
bool getCharacter(int32_t* out, gcoGameObject** object, int32_t)
{
    const KeyActChooseCharKey* key = gcoInstanceAs<KeyActChooseCharKey>(object);
    if (!key || !out)
        return false;
    *out = key->getCharacter();
    return true;
}
// Stores the index without a range check; nothing switches until the key is triggered.
bool setCharacter(gcoGameObject** object, const int32_t* value, int32_t)
{
    KeyActChooseCharKey* key = gcoInstanceAs<KeyActChooseCharKey>(object);
    if (!key || !value)
        return false;
    key->setCharacter(*value);
    return true;
}
// Uses the same table as serialize, so altering an entry affects the editor's choices and the
// archived names together.
gcoPropertyDescriptor s_keyActChooseCharDescriptors[] = {
    gcoDescribeProperty("CUTSCENE\\MainCharacter", gcoPropertyType::ENUM, &getCharacter, &setCharacter,
                        KeyActChooseCharKey::kCharacters),
};
constexpr uint32_t kKeyActChooseCharPropertyCount =
    sizeof(s_keyActChooseCharDescriptors) / sizeof(s_keyActChooseCharDescriptors[0]);
gcoDescriptorPointers<kKeyActChooseCharPropertyCount> s_keyActChooseCharDescriptorList(s_keyActChooseCharDescriptors);
gcoPropertyTable s_keyActChooseCharPropertyTable("KeyActChooseChar", &KeyActChooseCharKey::s_classDefinition,
                                                 s_keyActChooseCharDescriptorList.items,
                                                 kKeyActChooseCharPropertyCount);
} // namespace
} // namespace ZendelGame
