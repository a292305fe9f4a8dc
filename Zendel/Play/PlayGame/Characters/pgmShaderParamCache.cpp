/*
 * Keeps named float and bool values in two lists and pushes them to the scene service under the
 * owner actor's handle. A set goes through store, which finds or appends the entry, and then
 * through apply, which sends both lists. Reads look only at the lists and never ask the engine.
 * The property table at the end exposes three of the names through the same getters and setters,
 * so a property write reaches the engine by the same path.
 */
#include "Play/PlayGame/Characters/pgmShaderParamCache.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmShaderParamCache::s_classDefinition;

const char* pgmShaderParamCache::getRegisteredName() { return "ShaderParameter"; }

// Registered as abstract, with no create function passed. The initialiser runs at program start,
// and its result is kept only to give the call a place to run.
[[maybe_unused]] static const bool s_shaderParamCacheRegistered = pgmShaderParamCache::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmShaderParamCache), &pgmShaderParamCache::getRegisteredName);

// A linear scan, so the cost grows with the number of names. The result points into the vector:
// use it before the vector is changed.
template <typename Value>
const pgmShaderParamCache::Entry<Value>* pgmShaderParamCache::find(const CommonCore::zdVector<Entry<Value>>& entries,
                                                                   const char* name)
{
    if (!name)
        return nullptr;
    for (const Entry<Value>& entry : entries)
        if (CommonCore::zdStringUtil::isEqual(entry.name.c_str(), name))
            return &entry;
    return nullptr;
}

template <typename Value>
bool pgmShaderParamCache::store(CommonCore::zdVector<Entry<Value>>& entries, const char* name, Value value)
{
    if (const Entry<Value>* found = find(entries, name))
    {
        // The cast is allowed because entries itself is not const here. Writing in place keeps the
        // entry's position, so the order of first setting holds.
        const_cast<Entry<Value>*>(found)->value = value;
        return true;
    }
    Entry<Value> entry;
    entry.name = name;
    entry.value = value;
    // The name is checked before the push, so an entry whose name was lost never joins the list,
    // where no later lookup could match it.
    return !CommonCore::isLostCopy(entry.name, CommonCore::zdString(name)) && entries.pushBack(std::move(entry));
}

float pgmShaderParamCache::getFloat(const char* name) const
{
    const Entry<float>* entry = find(m_floatParams, name);
    return entry ? entry->value : 0.0f;
}

bool pgmShaderParamCache::getBool(const char* name) const
{
    const Entry<bool>* entry = find(m_boolParams, name);
    return entry && entry->value;
}

bool pgmShaderParamCache::setFloat(const char* name, float value)
{
    // Tested before store, because find returns nothing for a null name and store would go on to
    // build a string from it.
    if (!name)
        return false;
    const bool stored = store(m_floatParams, name, value);
    // Runs after store so that the new value is part of what is sent, and runs even if store
    // failed, so the values already cached are sent again.
    apply();
    return stored;
}

bool pgmShaderParamCache::setBool(const char* name, bool value)
{
    if (!name)
        return false;
    const bool stored = store(m_boolParams, name, value);
    apply();
    return stored;
}

void pgmShaderParamCache::apply() const
{
    const gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // Without an actor or a scene the values just stay cached, and a later apply sends them.
    if (!owner || !scene)
        return;
    const Zendel::zdiHandle handle = owner->getHandle();
    for (const Entry<float>& entry : m_floatParams)
        scene->setShaderFloat(handle, entry.name.c_str(), entry.value);
    for (const Entry<bool>& entry : m_boolParams)
        scene->setShaderBool(handle, entry.name.c_str(), entry.value);
}

// --- the property table "ShaderParameter"
namespace
{
using Cache = pgmShaderParamCache;

// Binds a getter and a setter of the cache at compile time, which yields plain static functions
// that a property descriptor can hold. Both return false when the object is not a cache or the
// value pointer is null.
template <typename Value, Value (Cache::*Get)() const, void (Cache::*Set)(Value)> struct CacheProperty
{
    static bool get(Value* out, gcoGameObject** object, int32_t)
    {
        Cache* cache = gcoInstanceAs<Cache>(object);
        if (!cache || !out)
            return false;
        *out = (cache->*Get)();
        return true;
    }
    static bool set(gcoGameObject** object, const Value* value, int32_t)
    {
        Cache* cache = gcoInstanceAs<Cache>(object);
        if (!cache || !value)
            return false;
        (cache->*Set)(*value);
        return true;
    }
};

template <typename Property> gcoPropertyDescriptor shaderParamCacheDescribe(const char* name, int32_t type)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    // The type passed in must agree with the Value of Property, since nothing here checks one
    // against the other.
    descriptor.value.init(&Property::get, &Property::set, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_shaderParamCacheDescriptors[] = {
    shaderParamCacheDescribe<CacheProperty<float, &Cache::getBerserkBlend, &Cache::setBerserkBlend>>(
        "BerserkBlend", gcoPropertyType::FLOAT),
    shaderParamCacheDescribe<CacheProperty<bool, &Cache::isOpaque, &Cache::setOpaque>>("opaque", gcoPropertyType::BOOL),
    shaderParamCacheDescribe<CacheProperty<bool, &Cache::hasRefraction, &Cache::setRefraction>>("refraction",
                                                                                                gcoPropertyType::BOOL),
};
// Derived from the array, so a new row is counted without a second edit.
constexpr uint32_t kShaderParamCachePropertyCount =
    sizeof(s_shaderParamCacheDescriptors) / sizeof(s_shaderParamCacheDescriptors[0]);
// The order of these statics matters: the descriptors come first, then the list of pointers to
// them, then the table that takes the list. Within one source file they are initialised from top
// to bottom.
gcoDescriptorPointers<kShaderParamCachePropertyCount> s_shaderParamCacheDescriptorList(s_shaderParamCacheDescriptors);
gcoPropertyTable s_shaderParamCachePropertyTable("ShaderParameter", &pgmShaderParamCache::s_classDefinition,
                                                 s_shaderParamCacheDescriptorList.items,
                                                 kShaderParamCachePropertyCount);
} // namespace
} // namespace ZendelGame
