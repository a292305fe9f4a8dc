/*
 * Records a number per named object, grouped by level, and gives it back to conditions, to actors
 * of a world and to saved games. Setting a state finds or makes the level record and then the
 * object entry, drawing on records made ahead so that play can avoid allocating. The lists hold
 * plain pointers that own their records, so each record must be destroyed by hand or handed to
 * another list before its list is cleared. Copying and loading build new lists aside and swap them
 * in at the end, which leaves the present records intact when a step fails.
 */
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoObjectsStateController::s_classDefinition;

const char* pgmGCoObjectsStateController::getRegisteredName() { return "ObjectsStateController"; }

gcoGameObject* pgmGCoObjectsStateController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoObjectsStateController>("PlayGame\\pgmGCoObjectsStateController.h", __LINE__,
                                                            static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoObjectsStateControllerRegistered =
    pgmGCoObjectsStateController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoObjectsStateController),
        &pgmGCoObjectsStateController::getRegisteredName, &pgmGCoObjectsStateController::createWithArg);

namespace
{
// Clearing the list drops its nodes but not the records they point to, so those are destroyed
// first. The nodes stay alive until then, which keeps node->next readable.
void freeLevelList(pgmGCoObjectsStateController::LevelStates& levels)
{
    for (auto* node = levels.getHead(); node; node = node->next)
        CommonCore::destroy(node->value, pgmLevelState::kSource, __LINE__);
    levels.clear();
}

// One saved level record into a new pgmLevelState; null when the section is
// damaged (the record is then freed).
pgmLevelState* readLevel(Zendel::zdiArchive& archive)
{
    // Null also covers a refused allocation, so the caller treats that like a damaged section.
    gcoArchiveVersion version(archive, 1, "pgmLevelState");
    CommonCore::zdString levelName;
    int32_t count = 0;
    if (version.getStoredVersion() == 0 || !archive.serializeString("levelName", levelName) ||
        !archive.serializeInt("objectsStateSize", count) || count < 0)
        return nullptr;
    pgmLevelState* level = CommonCore::create<pgmLevelState>(pgmLevelState::kSource, pgmLevelState::kLoadedLevelLine);
    if (!level)
        return nullptr;
    bool whole = level->levelName.set(levelName.c_str());
    // Each object is read before it is made, so a count past the objects
    // present ends at the first one missing.
    for (int32_t i = 0; whole && i < count; ++i)
    {
        gcoArchiveVersion objectVersion(archive, 1, "pgmObjectState");
        CommonCore::zdString name;
        int32_t state = 0;
        bool isGameActor = false;
        // The chain stops at the first failure, so an object is added only when all its fields
        // were read. No spare list is passed to addObject, which leaves the records made for play
        // untouched.
        whole = objectVersion.getStoredVersion() != 0 && archive.serializeString("name", name) &&
                archive.serializeInt("state", state) && archive.serializeBool("isGameActor", isGameActor) &&
                level->addObject(name.c_str(), state, isGameActor, pgmLevelState::kLoadedObjectLine);
    }
    if (!whole)
    {
        CommonCore::destroy(level, pgmLevelState::kSource, __LINE__);
        return nullptr;
    }
    return level;
}

// Field names, order and nested versions must match readLevel, which reads them back in the same
// sequence.
void writeLevel(Zendel::zdiArchive& archive, pgmLevelState& level)
{
    gcoArchiveVersion version(archive, 1, "pgmLevelState");
    archive.writeString("levelName", level.levelName.getString().c_str());
    int32_t count = level.getObjects().getCount();
    archive.serializeInt("objectsStateSize", count);
    for (pgmLevelState::ObjectState* object : level.getObjects())
    {
        gcoArchiveVersion objectVersion(archive, 1, "pgmObjectState");
        archive.serializeString("name", object->name);
        archive.serializeInt("state", object->state);
        archive.serializeBool("isGameActor", object->isGameActor);
    }
}
} // namespace

pgmGCoObjectsStateController::~pgmGCoObjectsStateController()
{
    freeLevels();
    freeSpares();
}

void pgmGCoObjectsStateController::freeLevels() { freeLevelList(m_levelStates); }

// A spare belongs to these vectors until it is used. addLevel takes a level record out of the
// vector once it is linked into the saved list, so the destructor does not meet it twice.
void pgmGCoObjectsStateController::freeSpares()
{
    for (pgmLevelState* level : m_spareLevels)
        CommonCore::destroy(level, pgmLevelState::kSource, __LINE__);
    m_spareLevels.clear();
    for (pgmLevelState::ObjectState* object : m_spareObjects)
        CommonCore::destroy(object, pgmLevelState::kSource, __LINE__);
    m_spareObjects.clear();
    m_spareLevelNodes.clear();
}

// Can be called repeatedly: each loop starts from the present count, so after play used one of the
// two level spares, one is made. On a refusal the spares made so far stay for use.
bool pgmGCoObjectsStateController::makePlayRoom()
{
    // Reserving the full counts first means that the pushBack calls below need not grow the
    // vectors, which is why their results go unchecked.
    if (!m_spareLevels.reserve(kSpareLevels) || !m_spareObjects.reserve(kSpareObjects) ||
        !LevelStates::reserveSpares(m_spareLevelNodes, kSpareLevels))
        return false;
    while (m_spareLevels.getCount() < kSpareLevels)
    {
        pgmLevelState* level =
            CommonCore::create<pgmLevelState>(pgmLevelState::kSource, pgmLevelState::kRecordedLevelLine);
        if (!level)
            return false;
        // Stored before its room is reserved, so that a refused reserve leaves the record owned by
        // the vector and freed with it.
        m_spareLevels.pushBack(level);
        if (!level->levelName.reserve(kNameRoom) || !level->reserveObjects(kSpareObjects))
            return false;
    }
    while (m_spareObjects.getCount() < kSpareObjects)
    {
        auto* object =
            CommonCore::create<pgmLevelState::ObjectState>(pgmLevelState::kSource, pgmLevelState::kRecordedObjectLine);
        if (!object)
            return false;
        m_spareObjects.pushBack(object);
        if (!object->name.reserve(kNameRoom + 1))
            return false;
    }
    // Play may add objects to a level that is already recorded, so the present records need the
    // same room as the spares.
    for (auto* node = m_levelStates.getHead(); node; node = node->next)
    {
        if (!node->value->reserveObjects(kSpareObjects))
            return false;
    }
    return true;
}

void pgmGCoObjectsStateController::onAttach()
{
    gcoGameComponent::onAttach();
    // The result is dropped because missing spares do not stop play: addLevel makes a record on
    // the spot when none is waiting.
    if (getOwner())
        makePlayRoom();
}

pgmLevelState* pgmGCoObjectsStateController::addLevel(const char* level)
{
    // A spare's emptied name keeps its room, so only a named level takes one
    // (a name never set reads as none).
    if (level && level[0] && !m_spareLevels.isEmpty())
    {
        pgmLevelState* record = m_spareLevels.back();
        // The spare stays in the vector while it is named and linked. If either step fails, its
        // name is emptied again and it waits for the next call.
        if (!record->levelName.set(level) || !m_levelStates.pushBackReusing(record, m_spareLevelNodes))
        {
            record->levelName.set(nullptr);
            return nullptr;
        }
        m_spareLevels.popBack();
        return record;
    }
    // Reached for a null or empty name, or when the spares are used up; here the record and its
    // list node are allocated now.
    auto* record = CommonCore::create<pgmLevelState>(pgmLevelState::kSource, pgmLevelState::kRecordedLevelLine);
    if (!record)
        return nullptr;
    if (!record->levelName.set(level) || !m_levelStates.pushBack(record))
    {
        CommonCore::destroy(record, pgmLevelState::kSource, __LINE__);
        return nullptr;
    }
    return record;
}

pgmLevelState* pgmGCoObjectsStateController::findLevel(const char* level) const
{
    // Loading appends records without merging them, so two may share a name. The earlier one
    // answers, which puts a record held before the load ahead of the saved one.
    for (auto* node = m_levelStates.getHead(); node; node = node->next)
    {
        if (CommonCore::zdStringUtil::isEqual(static_cast<const char*>(node->value->levelName), level))
            return node->value;
    }
    return nullptr;
}

bool pgmGCoObjectsStateController::setObjectState(const CommonCore::zdFileName& level, const char* objectName,
                                                  int32_t state, int32_t isGameActor)
{
    return setObjectState(static_cast<const char*>(level), objectName, state, isGameActor);
}

bool pgmGCoObjectsStateController::setObjectState(const char* level, const char* objectName, int32_t state,
                                                  int32_t isGameActor)
{
    // Tested before the level is looked up, so a null name does not leave an empty level record
    // behind.
    if (!objectName)
        return false;
    pgmLevelState* record = findLevel(level);
    if (!record && !(record = addLevel(level)))
        return false;
    // An object already recorded only changes its number; nothing is allocated and no spare is
    // used.
    if (pgmLevelState::ObjectState* object = record->findObject(objectName))
    {
        object->state = state;
        return true;
    }
    // Offers the spare object records to addObject, so that a first recording during play can use
    // one made ahead.
    return record->addObject(objectName, state, isGameActor != 0, pgmLevelState::kRecordedObjectLine,
                             &m_spareObjects) != nullptr;
}

int32_t pgmGCoObjectsStateController::getObjectState(const CommonCore::zdFileName& level, const char* objectName) const
{
    return getObjectState(static_cast<const char*>(level), objectName);
}

int32_t pgmGCoObjectsStateController::getObjectState(const char* level, const char* objectName) const
{
    const pgmLevelState* record = objectName ? findLevel(level) : nullptr;
    // A recorded 0 reads the same as no record at all; a caller that must tell them apart has to
    // go through findLevel.
    return record ? record->getObjectState(objectName) : 0;
}

void pgmGCoObjectsStateController::applyLevelStates(Zendel::zdiWorld* world) const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!world || !scene)
        return;
    // Records are kept under the level's file name (as the Once rule records them).
    const char* worldName = world->getFileName();
    // The walk does not stop at the first match: when records share the name, all are applied in
    // list order, and an actor found in two of them gets the later state last.
    for (auto* node = m_levelStates.getHead(); node; node = node->next)
    {
        if (!CommonCore::zdStringUtil::isEqual(static_cast<const char*>(node->value->levelName), worldName))
            continue;
        for (const pgmLevelState::ObjectState* object : node->value->getObjects())
        {
            // Entries recorded without the flag, which setObjectState sets from a nonzero
            // isGameActor, are only for lookups and are not handed out.
            if (!object->isGameActor)
                continue;
            gcoGameObject* found = scene->getObjectById(world->getHandle(), object->name.c_str());
            if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(found))
                actor->reservedHook1(static_cast<uintptr_t>(static_cast<intptr_t>(object->state)));
        }
    }
}

bool pgmGCoObjectsStateController::copyInto(gcoGameObject* target) const
{
    pgmGCoObjectsStateController* other = gcoInstanceAs<pgmGCoObjectsStateController>(target);
    if (!other || !gcoGameComponent::copyInto(target))
        return false;
    // The copies gather in a local list, so a refused allocation leaves the level records of the
    // target as they were. Spares are not copied; the target keeps its own.
    LevelStates copies;
    for (auto* node = m_levelStates.getHead(); node; node = node->next)
    {
        pgmLevelState* copy =
            CommonCore::create<pgmLevelState>(pgmLevelState::kSource, pgmLevelState::kRecordedLevelLine);
        if (!copy || !copy->copyFrom(*node->value) || !copies.pushBack(copy))
        {
            // A copy that failed before it was linked is not in the list yet, so it must be
            // destroyed separately from the others.
            if (copy)
                CommonCore::destroy(copy, pgmLevelState::kSource, __LINE__);
            freeLevelList(copies);
            return false;
        }
    }
    // The old records must go before the assignment, because replacing the list would lose the
    // only pointers to them.
    other->freeLevels();
    other->m_levelStates = static_cast<LevelStates&&>(copies);
    return true;
}

bool pgmGCoObjectsStateController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "ObjectsStateController");
    if (archive.isReading())
    {
        // Everything is read aside first: a damaged section changes nothing.
        int32_t count = 0;
        if (version.getStoredVersion() == 0 || !archive.serializeInt("objectsStateListSize", count) || count < 0)
            return false;
        LevelStates read;
        for (int32_t i = 0; i < count; ++i)
        {
            pgmLevelState* level = readLevel(archive);
            // A record that could not be linked is freed here, and those already read are freed
            // with their list.
            if (!level || !read.pushBack(level))
            {
                if (level)
                    CommonCore::destroy(level, pgmLevelState::kSource, __LINE__);
                freeLevelList(read);
                return false;
            }
        }
        // The saved records join the present ones in one step: a refused
        // list node leaves both as they were.
        LevelStates combined;
        bool linked = true;
        for (auto* node = m_levelStates.getHead(); linked && node; node = node->next)
            linked = combined.pushBack(node->value) != nullptr;
        for (auto* node = read.getHead(); linked && node; node = node->next)
            linked = combined.pushBack(node->value) != nullptr;
        if (!linked)
        {
            // Only the nodes of the combined list are dropped, since the present records still
            // belong to m_levelStates. The records read have no other owner and are destroyed.
            combined.clear();
            freeLevelList(read);
            return false;
        }
        // The records now belong to the combined list, so the nodes are cleared without destroying
        // what they point to. The assignment below likewise replaces the old nodes while their
        // records live on.
        read.clear();
        m_levelStates = static_cast<LevelStates&&>(combined);
        // The records read get their room for play as the others have it.
        makePlayRoom();
    }
    else
    {
        // Only the recorded levels are written; waiting spares never reach the save. The count
        // goes first because the reading branch uses it to know how many records follow.
        int32_t count = m_levelStates.getCount();
        archive.serializeInt("objectsStateListSize", count);
        for (auto* node = m_levelStates.getHead(); node; node = node->next)
            writeLevel(archive, *node->value);
    }
    // The base state comes after the level records in both directions; a section refused above
    // returns before reaching it.
    return gcoGameLevelObject::serializeState(archive);
}
} // namespace ZendelGame
