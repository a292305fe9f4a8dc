#pragma once
// pliCharacter: the definition of one kind of character (player character,
// companion, enemy, trader, non-player character), stored in the game-actor
// library and found by name with pliGameActor::findByName plus a kind test,
// or through the character actor that carries it (getFromActor).
//
// Beyond the game-actor definition it holds the character's model, collision
// capsule, animation and ragdoll, its identity (type, sex, race, voice,
// specifier), its control type, gameplay attributes and fight settings,
// camera settings, equipment, action and skill sets, trade and loot
// settings, behaviours, blob shadows and the events it raises.
//
// The model holds a vector, so the record is 16-byte aligned: its own fields
// start at 80, after 12 bytes of padding behind the 68-byte game actor.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/Actions/pliActionSet.h"
#include "Play/PlayLibrary/Actions/pliAnimation.h"
#include "Play/PlayLibrary/Characters/pliAttachedCharacter.h"
#include "Play/PlayLibrary/Characters/pliAttributes.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"
#include "Play/PlayLibrary/Bodies/pliBodyConstraints.h"
#include "Play/PlayLibrary/World/pliCharCamera.h"
#include "Play/PlayLibrary/AI/pliCharacterDetectionParameters.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Characters/pliDeathEvent.h"
#include "Play/PlayLibrary/Items/pliEquipmentDefaultSet.h"
#include "Play/PlayLibrary/Fights/pliFight.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Characters/pliLibEVoiceType.h"
#include "Play/PlayLibrary/World/pliLinkedObject.h"
#include "Play/PlayLibrary/Items/pliLootSettings.h"
#include "Play/PlayLibrary/Bodies/pliModel.h"
#include "Play/PlayLibrary/Fights/pliOnFightEvent.h"
#include "Play/PlayLibrary/Bodies/pliRagdoll.h"
#include "Play/PlayLibrary/Bodies/pliShadowBlob.h"
#include "Play/PlayLibrary/Skills/pliSkillSetCharacter.h"
#include "Play/PlayLibrary/Items/pliTradeSettings.h"

namespace ZendelGame
{
class gcoGameObject;

// The kind of a character. Player characters are recognised by PLAYER.
enum pliLibECharacterType : int32_t
{
    pliLibECharacterType_NONE = 0,
    pliLibECharacterType_PLAYER = 1,
    pliLibECharacterType_MOB = 2,
    pliLibECharacterType_COMPANION = 3,
    pliLibECharacterType_NPC = 4,
    pliLibECharacterType_TRADER = 5,
    pliLibECharacterType_OBJECT = 6,
};

enum pliLibECharacterSex : int32_t
{
    pliLibECharacterSex_MALE = 0,
    pliLibECharacterSex_FEMALE = 1,
};

// The rank of an enemy.
enum pliLibEMobType : int32_t
{
    pliLibEMobType_NORMAL = 0,
    pliLibEMobType_ELITE = 1,
    pliLibEMobType_BOSS = 2,
};

// The mask handed unchanged to the path queries made for the character, and
// the control type: both numbered by the library-authoring schema. The mask's
// default, 1, is the plain walkable ground.
enum pliLibEPassableMask : int32_t
{
};
enum pliLibECtrlType : int32_t
{
};

// The value names of the enumerations above that have names. Records store
// the numbers; an unknown name reads as the first value.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibECharacterTypeEnumDict[] = {
    {"NONE", pliLibECharacterType_NONE},     {"PLAYER", pliLibECharacterType_PLAYER},
    {"MOB", pliLibECharacterType_MOB},       {"COMPANION", pliLibECharacterType_COMPANION},
    {"NPC", pliLibECharacterType_NPC},       {"TRADER", pliLibECharacterType_TRADER},
    {"OBJECT", pliLibECharacterType_OBJECT}, {nullptr, pliLibECharacterType_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibECharacterType)
{
    return pliLibECharacterTypeEnumDict;
}
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibECharacterSexEnumDict[] = {
    {"MALE", pliLibECharacterSex_MALE},
    {"FEMALE", pliLibECharacterSex_FEMALE},
    {nullptr, pliLibECharacterSex_MALE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibECharacterSex)
{
    return pliLibECharacterSexEnumDict;
}
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEMobTypeEnumDict[] = {
    {"NORMAL", pliLibEMobType_NORMAL},
    {"ELITE", pliLibEMobType_ELITE},
    {"BOSS", pliLibEMobType_BOSS},
    {nullptr, pliLibEMobType_NORMAL},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEMobType) { return pliLibEMobTypeEnumDict; }

// "detectionParameters" and "behaviourSet" hold records of the behaviour
// library's types, stored in the character's own library: a file that puts a
// record of another kind there is refused.
#define pliCharacter_FIELDS(F)                                                                                         \
    F(80, model, zdLibSubElement<pliModel>)                                                                            \
    F(128, collision, zdLibSubElement<pliCollision>)                                                                   \
    F(156, type, zdLibEnum<pliLibECharacterType>, Optional, pliLibECharacterType_NONE)                                 \
    F(160, sex, zdLibEnum<pliLibECharacterSex>, Optional, pliLibECharacterSex_MALE)                                    \
    F(164, race, zdLibString, Optional, "men")                                                                         \
    F(168, voice, zdLibEnum<pliLibEVoiceType>, Optional, pliLibEVoiceType_NONE)                                        \
    F(172, specifier, zdLibString, Optional, "")                                                                       \
    F(176, specialDialog, zdLibString, Optional, "")                                                                   \
    F(180, passableMask, zdLibEnum<pliLibEPassableMask>, Optional, pliLibEPassableMask(1))                             \
    F(184, control, zdLibEnum<pliLibECtrlType>, Optional)                                                              \
    F(188, attachedCharacter, zdLibSubElementPtr<pliAttachedCharacter>)                                                \
    F(192, skillTreeId, zdLibString, Optional, "")                                                                     \
    F(196, idDescTag, zdLibString, Optional, "")                                                                       \
    F(200, animation, zdLibSubElement<pliAnimation>)                                                                   \
    F(220, ragdoll, zdLibSubElementPtr<pliRagdoll>)                                                                    \
    F(224, attributes, zdLibSubElement<pliAttributes>)                                                                 \
    F(252, deathEvents, zdLibArray<pliDeathEvent>)                                                                     \
    F(260, fight, zdLibSubElement<pliFight>)                                                                           \
    F(280, detectionParameters, zdLibSubElementPtr<pliCharacterDetectionParameters>)                                   \
    F(284, cameraSettings, zdLibSubElementPtr<pliCharCamera>)                                                          \
    F(288, bodyConstraints, zdLibSubElementPtr<pliBodyConstraints>)                                                    \
    F(292, nakedSet, zdLibSubElementPtr<pliEquipmentDefaultSet>)                                                       \
    F(296, defaultSet, zdLibSubElementPtr<pliEquipmentDefaultSet>)                                                     \
    F(300, cyclingSets, zdLibPtrArray<pliEquipmentDefaultSet>)                                                         \
    F(308, displacement, zdLibArray<pliActionSet>)                                                                     \
    F(316, skillSets, zdLibArray<pliSkillSetCharacter>)                                                                \
    F(324, tradeSettings, zdLibSubElementPtr<pliTradeSettings>)                                                        \
    F(328, lootSettings, zdLibSubElementPtr<pliLootSettings>)                                                          \
    F(332, linkedObjects, zdLibArray<pliLinkedObject>)                                                                 \
    F(340, behaviourSet, zdLibSubElementPtr<pliBehaviourSet>)                                                          \
    F(344, mobType, zdLibEnum<pliLibEMobType>, Optional, pliLibEMobType_NORMAL)                                        \
    F(348, shadowBlobs, zdLibArray<pliShadowBlob>)                                                                     \
    F(356, onFightEvents, zdLibArray<pliOnFightEvent>)
ZD_LIB_DERIVED_TYPE(pliCharacter, pliGameActor, 368);
struct pliCharacter : pliCharacter_Base
{
    // Flags of buildQualifiedName: which parts of the character join the name.
    static constexpr uint32_t kQualifyRace = 1;
    static constexpr uint32_t kQualifySpecifier = 2;
    static constexpr uint32_t kQualifyFemale = 4;

    // The definition carried by a character actor: null when the object is
    // null or not a character actor (pgmGAcCharacter or derived), otherwise
    // the actor's definition, which may itself be null. Never fails.
    static pliCharacter* getFromActor(gcoGameObject* object);

    // Writes into `out` the base name qualified by the character: the
    // character's race (flag kQualifyRace), the base name, its specifier
    // (kQualifySpecifier) and "f" for a female character (kQualifyFemale),
    // in that order, the parts that are null or empty left out and the rest
    // joined by "_". With flags 7, race "men", specifier "old" and sex
    // FEMALE, "torch" gives "men_torch_old_f". A null character gives the
    // base name alone; a null base name counts as empty. False, with `out`
    // empty, when the host refuses the storage of the name.
    static bool buildQualifiedName(CommonCore::zdString& out, const char* baseName, const pliCharacter* character,
                                   uint32_t flags);

    bool isPlayer() const { return type.get() == pliLibECharacterType_PLAYER; }
};
} // namespace ZendelGame
