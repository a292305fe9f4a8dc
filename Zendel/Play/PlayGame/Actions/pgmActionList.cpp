/*
 * Holds, runs, edits, stores and streams the command elements of a pgmActionList. Array handling
 * goes through pgmScriptListSlots, with the level owner passed along wherever a command is
 * emptied, cloned or destroyed, so the list needs its owner set before it is filled. Running
 * copies the caller's context, fills its gaps and hands it to both arrays. The resource half walks
 * the same arrays but reacts only to dialogue and cutscene commands, gathering their files on one
 * lazily made streaming item. Reading level data fills the own array, directly or by turning old
 * fixed fields into commands, and the property table at the end exposes the first four slots of
 * each array to the editor.
 */
#include "Play/PlayGame/Actions/pgmActionList.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoStreamingItemProxy.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Actions/pgmActionListResources.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmScriptListSlots.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCutscene.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliElementFields.h"

#include <cstring>

namespace ZendelGame
{
// Stands above the registration below because statics of one source file are constructed from top
// to bottom: the definition must exist before initAbstract fills it.
gcoGameObjectDefinition pgmActionList::s_classDefinition;

// The same name labels the version section in serialize, so changing it affects stored level data
// as well as the class registration.
const char* pgmActionList::getRegisteredName() { return "ActionList"; }

// Not created by name: owners embed it.
[[maybe_unused]] static const bool s_actionListRegistered = pgmActionList::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmActionList), &pgmActionList::getRegisteredName);

namespace
{
constexpr const char* kActionListTypePrefix = "pliComAction_";
// Part of the stored format: the own array is read and written under this key from version 5 on.
constexpr const char* kActionsKey = "LibActions";
constexpr const char* kResourcesSource = "PlayGame\\pgmActionList";
constexpr uint32_t kResourcesMakeLine = 1;
constexpr uint32_t kResourcesFreeLine = 2;

// Checked downcast: the metadata test comes before the static_cast, so a null element or one of
// another kind gives null instead of a wrongly typed pointer.
pliCommandActionLibItem* asCommand(gliLibInstanciableElt* element)
{
    return element && element->isKindOf(pliCommandActionLibItem::getStaticMetadata())
               ? static_cast<pliCommandActionLibItem*>(element)
               : nullptr;
}
} // namespace

pgmActionList::~pgmActionList()
{
    // Both steps look at the owner, the first to destroy the commands and the second to find the
    // item's actor, so the owner link has to be usable still when the list is destroyed.
    clear();
    destroyResources();
}

// Null when the list has no owner or the owner is not a level object; an owner of another class is
// therefore not passed on as the subject.
gcoGameLevelObject* pgmActionList::getLevelOwner() const { return gcoInstanceAs<gcoGameLevelObject>(getOwner()); }

bool pgmActionList::isDebugDisplayEnabled() const { return gcoGameObject::isDebugDisplayEnabled(); }

bool pgmActionList::copyInto(gcoGameObject* target) const
{
    // A target of another class, or none, makes the cast null and the copy reports false without
    // touching anything.
    pgmActionList* list = gcoInstanceAs<pgmActionList>(target);
    return list && copyTo(*list);
}

void pgmActionList::execute(const pliCommandContext& context) const
{
    if (m_own.isEmpty() && m_external.isEmpty())
        return;
    // The caller's context is const and may be reused, so the missing values are filled in on a
    // copy.
    pliCommandContext run = context;
    if (!run.subject)
        run.subject = getLevelOwner();
    if (!run.target)
    {
        // The look-up uses the context's world, not the owner's. Without a GameState the target
        // stays null and the commands still run.
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(run.world);
        run.target = gameState ? gameState->getControlledCharacter() : nullptr;
    }
    pliCommandActionLibItem::executeVector(m_own, run);
    pliCommandActionLibItem::executeVector(m_external, run);
}

void pgmActionList::executeDefault() const
{
    gcoGameLevelObject* owner = getLevelOwner();
    // The null target is deliberate: execute replaces it with the controlled character. A list
    // without a level owner runs with neither world nor subject.
    execute(pliCommandContext(owner ? owner->getWorld() : nullptr, owner, nullptr));
}

bool pgmActionList::prepareSlot(int32_t index) { return pgmScriptListSlots::prepare(m_own, index, getLevelOwner()); }

pliCommandActionLibItem* pgmActionList::setAction(int32_t index, CommonCore::zdLibElementMetadata* metadata)
{
    // The kind is checked before the slot is touched, so a wrong type leaves the present command
    // in place.
    if (!metadata || !metadata->isKindOf(pliCommandActionLibItem::getStaticMetadata()))
        return nullptr;
    // From here on the old command is gone: a failure further down leaves the slot empty, not
    // restored.
    if (!prepareSlot(index))
        return nullptr;
    gliLibInstanciableElt* element = gliLibInstanciableElt::create(metadata);
    pliCommandActionLibItem* command = asCommand(element);
    if (!command)
    {
        // The new element is not in any slot yet, so it must be released here or it would leak.
        gliLibInstanciableElt::destroy(element, getLevelOwner());
        return nullptr;
    }
    m_own[index] = command;
    return command;
}

pliCommandActionLibItem* pgmActionList::setActionType(int32_t index, int32_t value)
{
    // The slot is emptied before the type is looked up, which is how a value without a registered
    // kind clears it. When a kind is found, setAction prepares the slot a second time, by then
    // already empty.
    if (!prepareSlot(index))
        return nullptr;
    CommonCore::zdLibElementMetadata* metadata = pgmScriptListSlots::typeOfKind(
        kActionListTypePrefix, pliCommandActionLibItemDefinition::getList().getTypeName(value));
    return metadata ? setAction(index, metadata) : nullptr;
}

int32_t pgmActionList::getActionType(int32_t index) const
{
    // The reverse of setActionType: it uses the same prefix and the same dictionary, so a value
    // set there reads back unchanged while the command is in its slot.
    return pgmScriptListSlots::typeValue(getOwnAction(index), kActionListTypePrefix,
                                         pliCommandActionLibItemDefinition::getList().getEntries());
}

pliCommandActionLibItem* pgmActionList::getOwnAction(int32_t index) const
{
    // Null has two meanings here, an index outside the array or an empty slot; callers that must
    // tell them apart need getOwnCount.
    return m_own.isIndexValid(index) ? m_own[index] : nullptr;
}

pliCommandActionLibItem* pgmActionList::getExternalAction(int32_t index) const
{
    return m_external.isIndexValid(index) ? m_external[index] : nullptr;
}

bool pgmActionList::addExternalAction(const gliLibInstanciableElt* element)
{
    return pgmScriptListSlots::appendClone(m_external, element, getLevelOwner());
}

void pgmActionList::clear() { pgmScriptListSlots::clear(m_own, m_external, getLevelOwner()); }

bool pgmActionList::copyTo(pgmActionList& target) const
{
    // The own array goes first, and if it fails the external one is not attempted, so a false
    // result can leave the target partly filled.
    return pgmScriptListSlots::cloneInto(m_own, target.m_own) &&
           pgmScriptListSlots::cloneInto(m_external, target.m_external);
}

// --- resources

namespace
{
const pliComAction_LaunchDialog* asLaunchDialog(const pliCommandActionLibItem* command)
{
    return command && command->isKindOf(pliComAction_LaunchDialog::getStaticMetadata())
               ? static_cast<const pliComAction_LaunchDialog*>(command)
               : nullptr;
}

const pliComAction_LaunchCutscene* asLaunchCutscene(const pliCommandActionLibItem* command)
{
    return command && command->isKindOf(pliComAction_LaunchCutscene::getStaticMetadata())
               ? static_cast<const pliComAction_LaunchCutscene*>(command)
               : nullptr;
}

// The cutscene file's sound bank: its name with the extension ".pgz";
// false for an empty name or when the text cannot be made.
bool cutsceneBank(const pliComAction_LaunchCutscene& command, CommonCore::zdString& out)
{
    const char* name = command.name.get();
    if (!name || !*name)
        return false;
    // The name is known to be non-empty at this point, so an empty copy means the text could not
    // be stored. For example, "intro.abc" becomes "intro.pgz".
    out = name;
    return !out.isEmpty() && CommonCore::zdStringUtil::changeExtension(out, ".pgz");
}

// Both arrays in order, the own one first; empty slots are skipped.
template <typename Visit>
void forEachCommand(const pliCommandActionLibItem::Vector& own, const pliCommandActionLibItem::Vector& external,
                    Visit&& visit)
{
    // Own slots keep their index when emptied, and an external clone may be null, so both arrays
    // can hold null entries and the visitor takes a reference only after the test.
    for (const pliCommandActionLibItem::Vector* array : {&own, &external})
        for (const pliCommandActionLibItem* command : *array)
            if (command)
                visit(*command);
}
} // namespace

// The actor the list's files are streamed for: the owner, or the actor of an
// owning component.
static gcoGameActor* resourcesActor(gcoGameObject* owner)
{
    // The list's owner, or what owns it: a component's or an interaction's
    // actor (a few steps at most, so that a loop of owners cannot hang).
    for (int32_t depth = 0; owner && depth < 4; ++depth, owner = owner->getOwner())
        if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(owner))
            return actor;
    // Reached when the chain ends or when none of the first four objects, the owner and three
    // above it, is an actor.
    return nullptr;
}

void pgmActionList::collectResources(CommonCore::zdResourceHandler& handler) const
{
    // Commands other than these two kinds add nothing. This walk only names files to the handler;
    // it neither makes nor uses the list's streaming item.
    forEachCommand(m_own, m_external,
                   [&handler](const pliCommandActionLibItem& command)
                   {
                       if (const pliComAction_LaunchDialog* dialog = asLaunchDialog(&command))
                           pliDialogLibrary::collectDialogResources(handler, dialog->charName.get(),
                                                                    dialog->dialogName.get(), nullptr);
                       else if (const pliComAction_LaunchCutscene* cutscene = asLaunchCutscene(&command))
                       {
                           CommonCore::zdString bank;
                           if (cutsceneBank(*cutscene, bank))
                               handler.addResource(bank.c_str());
                       }
                   });
}

void pgmActionList::loadResources()
{
    // The world of the actor the files stream for (an interaction's list
    // reaches it through the interaction).
    gcoGameActor* owner = resourcesActor(getOwner());
    Zendel::zdiWorld* world = owner ? owner->getWorld() : nullptr;
    // One proxy serves the whole walk; each branch points it at the list's item before collecting.
    gcoStreamingItemProxy proxy;
    forEachCommand(m_own, m_external,
                   [this, world, &proxy](const pliCommandActionLibItem& command)
                   {
                       if (const pliComAction_LaunchDialog* dialog = asLaunchDialog(&command))
                       {
                           // Asking for the item here and not before the walk keeps lists without
                           // dialogue or cutscene commands from making one. Later calls return the
                           // same item, and a null one, when memory is refused, skips the command.
                           proxy.setTarget(getResources());
                           if (proxy.getTarget())
                               pliDialogLibrary::collectSpeakerResources(proxy, world, dialog->charName.get(),
                                                                         dialog->dialogName.get(), nullptr);
                       }
                       else if (const pliComAction_LaunchCutscene* cutscene = asLaunchCutscene(&command))
                       {
                           proxy.setTarget(getResources());
                           CommonCore::zdString file;
                           if (proxy.getTarget() && cutsceneBank(*cutscene, file))
                               gciCutMiscHelper::collectCutsceneResources(&proxy, world, file.c_str());
                       }
                   });
}

void pgmActionList::reloadResources()
{
    if (m_resources)
    {
        // The returned state is dropped: the call is there so that the host is asked about the
        // item before its handles are given back.
        m_resources->getLoadState();
        m_resources->releaseAll();
    }
    loadResources();
    // Tested again because loadResources may just have made the item, or may have found nothing
    // that needs one.
    if (m_resources)
        m_resources->requestLoad();
}

void pgmActionList::refreshResources()
{
    // The loader lives until the function returns, so it is still there while the streaming item
    // gives up its old handles and requests new ones.
    gcoSynchronousLoadingProxy loader;
    collectResources(loader);
    reloadResources();
}

void pgmActionList::collectStreamingItems(CommonCore::zdVector<CommonCore::zdStreamingItem*>& items) const
{
    // The list keeps ownership: the pointer handed out is valid only until destroyResources runs.
    if (m_resources)
        items.pushBack(m_resources);
}

void pgmActionList::pollResources()
{
    if (m_resources && reachesItemActor())
        m_resources->getLoadState();
}

bool pgmActionList::reachesItemActor() const
{
    // The actor is worked out afresh from the owner chain and compared by address only, so the
    // item's actor is not dereferenced here even if it has been destroyed.
    return m_resources && resourcesActor(getOwner()) == m_resources->getActor();
}

pgmActionListResources* pgmActionList::getResources()
{
    // The actor is fixed when the item is made. If the owner chain later leads elsewhere, the item
    // keeps its first actor and reachesItemActor turns false.
    if (!m_resources)
        m_resources = CommonCore::create<pgmActionListResources>(kResourcesSource, kResourcesMakeLine,
                                                                 resourcesActor(getOwner()));
    return m_resources;
}

void pgmActionList::destroyResources()
{
    if (!m_resources)
        return;
    // The host hears of the item once more before it goes, while the actor
    // it streams for is still the owner's (an interaction's list can outlive
    // the actor when the engine destroys the actor before its components).
    if (reachesItemActor())
        m_resources->getLoadState();
    CommonCore::destroy(m_resources, kResourcesSource, kResourcesFreeLine);
    // Cleared so that a second call returns early and a later getResources makes a new item.
    m_resources = nullptr;
}

// --- level data

bool pgmActionList::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, kVersion, getRegisteredName());
    // Writing always uses the current version and so the array form. When reading, 5 or more takes
    // the array, 1 to 4 the old fields, and 0 reads no commands at all.
    const uint32_t stored = archive.isReading() ? version.getStoredVersion() : kVersion;
    if (stored >= 5)
        pgmScriptListSlots::serializeOwn(archive, kActionsKey, m_own, pliCommandActionLibItem::getStaticMetadata(),
                                         getLevelOwner());
    else if (stored >= 1)
        serializeLegacy(archive, stored);
    return gcoGameObject::serialize(archive);
}

// Level data from before command kinds: a quest change, a cutscene, an
// assassination and a dialogue were fixed fields. The assassination and the
// dialogue become commands; the other values are read and dropped.
void pgmActionList::serializeLegacy(Zendel::zdiArchive& archive, uint32_t version)
{
    CommonCore::zdString questName;
    CommonCore::zdString cutSceneName;
    CommonCore::zdString actionParams;
    CommonCore::zdString dialog;
    int32_t questState = 0;
    int32_t actionType = 0;
    // The fields are read in the order of their versions: version 1 has these three, version 2
    // adds the action type and its parameters, version 3 adds "speakTo", and version 4 has
    // "dialogName" in its place. Both dialogue keys fill the same variable.
    archive.serializeString("questName", questName);
    archive.serializeInt("questState", questState);
    archive.serializeString("cutSceneName", cutSceneName);
    if (version >= 2)
    {
        archive.serializeInt("actionType", actionType);
        archive.serializeString("actionParams", actionParams);
    }
    if (version == 3)
        archive.serializeString("speakTo", dialog);
    if (version >= 4)
        archive.serializeString("dialogName", dialog);

    // Version 1 data has no action type, so the value is still 0 and no command is made.
    if (actionType == 1)
        setAction(0, CommonCore::zdLibElementMetadata::findByName("pliComAction_Assassinate"));
    if (!dialog.isEmpty())
    {
        // The dialogue goes after the assassination when there is one. With action type 1 and a
        // dialogue the commands take slots 0 and 1; with a dialogue alone, or if the first command
        // could not be made, it takes slot 0.
        const int32_t slot = getOwnAction(0) ? 1 : 0;
        pliCommandActionLibItem* launch =
            setAction(slot, CommonCore::zdLibElementMetadata::findByName("pliComAction_LaunchDialog"));
        pliElementFields::assignText(launch, "dialogName", dialog.c_str());
    }
}
} // namespace ZendelGame

// --- editor properties: the type and the command of the first four own
// slots, in turns, the first four external commands, then the run switch.
namespace ZendelGame
{
namespace
{
pgmActionList* actionListListOf(gcoGameObject** object) { return gcoInstanceAs<pgmActionList>(object); }

// The slot is a template argument because the property system calls plain functions and the
// accessors ignore its integer argument; each slot thus gets functions of its own.
template <int32_t Slot> bool actionListGetType(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmActionList* list = actionListListOf(object);
    if (!list || !out)
        return false;
    *out = list->getActionType(Slot);
    return true;
}
template <int32_t Slot> bool actionListSetType(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmActionList* list = actionListListOf(object);
    if (!list || !value)
        return false;
    // The result is ignored: choosing a value that leaves the slot empty is a valid edit, so the
    // setter still reports success.
    list->setActionType(Slot, *value);
    return true;
}
// Hands out the list's own command, not a copy, so edits made through the pointer change the live
// element. An empty slot yields null and still returns true.
template <int32_t Slot, bool External> bool getCommand(void** out, gcoGameObject** object, int32_t)
{
    pgmActionList* list = actionListListOf(object);
    if (!list || !out)
        return false;
    *out = External ? list->getExternalAction(Slot) : list->getOwnAction(Slot);
    return true;
}
// Shared by both switches, which hold no state: they read as off at all times, so setting one to
// true works like pressing a button.
bool actionListGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !actionListListOf(object))
        return false;
    *out = false;
    return true;
}
bool setDoAction(gcoGameObject** object, const bool* value, int32_t)
{
    pgmActionList* list = actionListListOf(object);
    if (!list || !value)
        return false;
    // Writing false is accepted and does nothing; only true runs the commands.
    if (*value)
        list->executeDefault();
    return true;
}
bool setRefreshResources(gcoGameObject** object, const bool* value, int32_t)
{
    pgmActionList* list = actionListListOf(object);
    if (!list || !value)
        return false;
    if (*value)
        list->refreshResources();
    return true;
}

template <int32_t Slot> gcoPropertyDescriptor actionListTypeProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::ENUM, false);
    descriptor.value.init(&actionListGetType<Slot>, &actionListSetType<Slot>, 0, 0, 0,
                          pliCommandActionLibItemDefinition::getList().getEntries());
    return descriptor;
}
template <int32_t Slot, bool External> gcoPropertyDescriptor commandProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
    // Without a setter the property cannot replace the command; that is done through the slot's
    // type property. The external commands have no such counterpart.
    descriptor.value.init(&getCommand<Slot, External>, nullptr, 0, 0, 0, nullptr);
    descriptor.value.setReferenceType(pliCommandActionLibItem::getStaticMetadata());
    return descriptor;
}
gcoPropertyDescriptor actionListSwitchProperty(const char* name, gcoPropertySetter<bool> setter)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&actionListGetOff, setter, 0, 0, 0, nullptr);
    return descriptor;
}

// The names count from 1 and the slots from 0, so "ActionType1" edits slot 0 and "ActionType4"
// slot 3. These descriptors are constructed before the table further down, which refers to them.
gcoPropertyDescriptor s_actionListType1 = actionListTypeProperty<0>("ACTIONS\\ActionType1");
gcoPropertyDescriptor s_actionListLib1 = commandProperty<0, false>("ACTIONS\\ActionLib1");
gcoPropertyDescriptor s_actionListType2 = actionListTypeProperty<1>("ACTIONS\\ActionType2");
gcoPropertyDescriptor s_actionListLib2 = commandProperty<1, false>("ACTIONS\\ActionLib2");
gcoPropertyDescriptor s_actionListType3 = actionListTypeProperty<2>("ACTIONS\\ActionType3");
gcoPropertyDescriptor s_actionListLib3 = commandProperty<2, false>("ACTIONS\\ActionLib3");
gcoPropertyDescriptor s_actionListType4 = actionListTypeProperty<3>("ACTIONS\\ActionType4");
gcoPropertyDescriptor s_actionListLib4 = commandProperty<3, false>("ACTIONS\\ActionLib4");
gcoPropertyDescriptor s_actionListExternal1 = commandProperty<0, true>("ACTIONS\\ExternalActionLib1");
gcoPropertyDescriptor s_actionListExternal2 = commandProperty<1, true>("ACTIONS\\ExternalActionLib2");
gcoPropertyDescriptor s_actionListExternal3 = commandProperty<2, true>("ACTIONS\\ExternalActionLib3");
gcoPropertyDescriptor s_actionListExternal4 = commandProperty<3, true>("ACTIONS\\ExternalActionLib4");
gcoPropertyDescriptor s_doAction = actionListSwitchProperty("ACTIONS\\DoAction", &setDoAction);
gcoPropertyDescriptor s_refreshResources = actionListSwitchProperty("ACTIONS\\RefreshResources", &setRefreshResources);
gcoPropertyDescriptor* const s_actionListProperties[] = {
    &s_actionListType1,     &s_actionListLib1,      &s_actionListType2, &s_actionListLib2,      &s_actionListType3,
    &s_actionListLib3,      &s_actionListType4,     &s_actionListLib4,  &s_actionListExternal1, &s_actionListExternal2,
    &s_actionListExternal3, &s_actionListExternal4, &s_doAction,        &s_refreshResources};
// The count must match the array above: four slots with two properties each, four external
// commands and two switches make 14.
gcoPropertyTable s_actionListPropertyTable("ActionList", &pgmActionList::s_classDefinition, s_actionListProperties, 14);
} // namespace
} // namespace ZendelGame
