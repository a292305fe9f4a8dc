/*
 * Creates, clones, copies, serialises and destroys definition records by running per-type
 * callbacks along the record's metadata chain. The operations vet the record's type with
 * isInstanciable, then walkChain hands the table of each level it reaches to a small lambda that
 * calls one kind of callback if it is set. clone is built from create and copy, and destroy runs
 * the release callbacks before the block is freed. serializeObjectType stores a type name ahead of
 * the fields, so that reading can make a record of the right type before filling it.
 */
#include "Game/GameLibrary/gliLibInstanciableElt.h"

#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliLibInstanciableElt, "LibPropertyElement")

namespace
{
using CommonCore::zdLibElementMetadata;

// A chain is never deeper than the number of types.
constexpr uint32_t kMaxChain = zdLibElementMetadata::kMaxTypes;

// Accepts null, so the result of getMetadata or findByName can be passed in without a check of its
// own.
bool isInstanciable(const zdLibElementMetadata* metadata)
{
    return metadata && metadata->isVirtual() && metadata->isKindOf(gliLibInstanciableElt::getStaticMetadata());
}

// The record's own type when it is an instanciable type, else null.
zdLibElementMetadata* typeOf(const gliLibInstanciableElt* record)
{
    zdLibElementMetadata* metadata = record ? record->getMetadata() : nullptr;
    return isInstanciable(metadata) ? metadata : nullptr;
}

// Calls visit(table) for each level from the record's type toward the root,
// up to the first level without a table.
template <typename Visit> void walkChain(const zdLibElementMetadata* type, Visit visit)
{
    uint32_t depth = 0;
    // Levels are visited most derived first, so a derived type's init callback runs before its
    // base's and cannot rely on it. The depth bound ends the walk even if the parent links formed
    // a loop.
    for (const zdLibElementMetadata* level = type; level && depth < kMaxChain; level = level->getParent(), ++depth)
    {
        // The cast is unchecked: the starting type must have passed isInstanciable, or be null,
        // which visits nothing.
        gliLibInstanciableEltDef* table = static_cast<gliLibInstanciableEltDef*>(level->getExtension());
        // In a chain A, B, C where B has no table, A's callback runs and C's is not reached, even
        // if C has a table.
        if (!table)
            return;
        visit(*table);
    }
}
} // namespace

gliLibInstanciableEltDef* gliLibInstanciableElt::getDef(const zdLibElementMetadata* metadata)
{
    // Only instanciable types keep a callback table of this kind in their
    // extension word; other types may keep a table of their own there.
    return isInstanciable(metadata) ? static_cast<gliLibInstanciableEltDef*>(metadata->getExtension()) : nullptr;
}

void gliLibInstanciableElt::runInit(gliLibInstanciableElt* record)
{
    walkChain(typeOf(record),
              [record](gliLibInstanciableEltDef& table)
              {
                  if (table.getInit())
                      table.getInit()(record);
              });
}

gliLibInstanciableElt* gliLibInstanciableElt::create(zdLibElementMetadata* metadata)
{
    if (!isInstanciable(metadata))
        return nullptr;
    gliLibInstanciableElt* record = static_cast<gliLibInstanciableElt*>(metadata->createInstance());
    if (record)
        runInit(record);
    return record;
}

gliLibInstanciableElt* gliLibInstanciableElt::clone(const gliLibInstanciableElt* record)
{
    zdLibElementMetadata* type = typeOf(record);
    if (!type)
        return nullptr;
    // create has already run the init callbacks, so the copy callbacks overwrite what init set. A
    // level without a copy callback keeps its initial values unless another level's callback
    // writes them.
    gliLibInstanciableElt* copyRecord = create(type);
    if (copyRecord)
        copy(record, copyRecord);
    return copyRecord;
}

void gliLibInstanciableElt::copy(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    const zdLibElementMetadata* type = typeOf(source);
    const zdLibElementMetadata* targetType = typeOf(target);
    // With D derived from B, copying a B into a D passes and runs the callbacks from B upward,
    // leaving D's own level without a callback. Copying a D into a B does nothing.
    if (!type || !targetType || !targetType->isKindOf(type))
        return;
    walkChain(type,
              [source, target](gliLibInstanciableEltDef& table)
              {
                  if (table.getCopy())
                      table.getCopy()(source, target);
              });
}

void gliLibInstanciableElt::serialize(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    const zdLibElementMetadata* type = typeOf(record);
    gliLibInstanciableEltDef* ownTable = getDef(type);
    // Stopping here suits both forms below, since the chain walk would also end at once on a type
    // without a table.
    if (!ownTable)
        return;
    if (archive.getFormatVersion() >= kHelperSectionFormat)
    {
        // The section object lives until the end of this block, so the whole walk runs between its
        // construction and its destruction. Format 15 takes this path; format 14 falls through to
        // the single callback below.
        gcoArchiveVersion section(archive, 1, "gliLibInstanciableEltHelper");
        walkChain(type,
                  [&archive, record](gliLibInstanciableEltDef& table)
                  {
                      if (table.getSerialize())
                          table.getSerialize()(archive, record);
                  });
        return;
    }
    if (ownTable->getSerialize())
        ownTable->getSerialize()(archive, record);
}

bool gliLibInstanciableElt::destroy(gliLibInstanciableElt* record, gcoGameLevelObject* owner)
{
    // Uses the plain metadata instead of typeOf, so a record whose type is not instanciable gets
    // no release callbacks but is still freed.
    zdLibElementMetadata* type = record ? record->getMetadata() : nullptr;
    if (!type)
        return false;
    if (owner)
    {
        Zendel::zdiWorld* world = owner->getWorld();
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        if (world && host && world->isActive())
        {
            // Posted before any release callback, while the record is still whole. The pointer in
            // param2 is no longer valid once destroy has returned, so it must not be followed
            // after that.
            gcoGameEvent event;
            event.kind = 6;
            event.code = 3;
            event.param2 = reinterpret_cast<intptr_t>(record);
            host->postEvent(&event);
        }
    }
    walkChain(typeOf(record),
              [record](gliLibInstanciableEltDef& table)
              {
                  if (table.getRelease())
                      table.getRelease()(record);
              });
    // Must come last, because the release callbacks above still receive the record.
    type->destroyInstance(record);
    return true;
}

const char* gliLibInstanciableElt::getSerialTypeName(Zendel::zdiArchive& archive, const zdLibElementMetadata* metadata,
                                                     const gliLibInstanciableElt* record)
{
    const zdLibElementMetadata* own = record ? record->getMetadata() : nullptr;
    // For a record of type D and metadata of its base B, format 19 chooses D's name and format 20
    // chooses B's.
    const zdLibElementMetadata* chosen = archive.getFormatVersion() < kLevelTypeNameFormat ? own : metadata;
    if (!chosen)
        chosen = own ? own : metadata;
    return chosen ? chosen->getTypeName() : nullptr;
}

gliLibInstanciableElt* gliLibInstanciableElt::createByName(const char* format, const char* shortName)
{
    if (!format || !shortName)
        return nullptr;
    char name[CommonCore::kShortTextSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // A negative result ends the call here, so a name that failed to format is never looked up.
    if (CommonCore::formatShortText(name, sizeof(name), format, shortName) < 0)
        return nullptr;
#pragma GCC diagnostic pop
    return create(zdLibElementMetadata::findByName(name));
}

bool gliLibInstanciableElt::serializeObjectType(Zendel::zdiArchive& archive, gliLibInstanciableElt*& slot,
                                                const zdLibElementMetadata* declaredType)
{
    if (!archive.isReading())
    {
        const zdLibElementMetadata* type = slot ? slot->getMetadata() : nullptr;
        // An empty slot is written as an empty name, which the reading half below turns back into
        // a null slot.
        CommonCore::zdString name(type ? type->getTypeName() : "");
        const bool written = archive.serializeString(kObjectTypeKey, name);
        if (slot)
            serialize(archive, slot);
        return written;
    }

    // Data without the key (or a name the host cannot hand over) leaves the
    // slot as it is, like every missing key.
    CommonCore::zdString name;
    if (!archive.serializeString(kObjectTypeKey, name))
        return false;
    // The slot owns its record: what was read replaces it.
    destroy(slot);
    // Cleared at once, because the early returns below leave the slot as it stands and the old
    // pointer must not survive destroy.
    slot = nullptr;
    if (name.isEmpty())
        return true;
    // A saved game is outside input: the stored name must name a type that
    // the field may hold, or nothing is made.
    zdLibElementMetadata* type = zdLibElementMetadata::findByName(name.c_str());
    const zdLibElementMetadata* allowed = declaredType ? declaredType : getStaticMetadata();
    // True only tells that the key was found. The caller has to look at the slot to learn whether
    // a record was made.
    if (!isInstanciable(type) || !type->isKindOf(allowed))
        return true;
    // Bypasses create, so the init callbacks have not run when the fields are read; runInit can be
    // called afterwards where they are needed.
    gliLibInstanciableElt* record = static_cast<gliLibInstanciableElt*>(type->createInstance());
    if (!record)
        return true;
    // Set before reading, so the slot already holds the record while its serialize callbacks run.
    slot = record;
    serialize(archive, record);
    return true;
}
} // namespace ZendelGame
