#pragma once
// pgmShaderParamCache: the named shader parameters effects set on a
// character's look ("opaque", "refraction", "BerserkBlend" and any other),
// kept by name in the order they were first set. Every set sends the whole
// cache again to the owner actor's engine object, so the engine always holds
// every value the game set, whatever it did to the materials meanwhile.
// Registered as "ShaderParameter" (made only as part of a graphic
// controller). Editor properties: "BerserkBlend" (float), "opaque" and
// "refraction" (bools).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class pgmShaderParamCache : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    pgmShaderParamCache() = default;

    bool copyInto(gcoGameObject*) const override { return true; }
    bool serialize(Zendel::zdiArchive&) override { return true; }

    // The cached value (names compared as texts); 0 / false when never set.
    float getFloat(const char* name) const;
    bool getBool(const char* name) const;
    // Updates or appends the value, then apply. Nothing for a null name;
    // false when the host refuses the memory for a new entry.
    bool setFloat(const char* name, float value);
    bool setBool(const char* name, bool value);
    // Every float value, then every bool value, to the owner's engine object
    // (nothing without an owner actor).
    void apply() const;

    float getBerserkBlend() const { return getFloat("BerserkBlend"); }
    void setBerserkBlend(float value) { setFloat("BerserkBlend", value); }
    bool isOpaque() const { return getBool("opaque"); }
    void setOpaque(bool value) { setBool("opaque", value); }
    bool hasRefraction() const { return getBool("refraction"); }
    void setRefraction(bool value) { setBool("refraction", value); }

    int32_t getFloatCount() const { return m_floatParams.getCount(); }
    int32_t getBoolCount() const { return m_boolParams.getCount(); }

private:
    template <typename Value> struct Entry
    {
        CommonCore::zdString name;
        Value value{};
    };
    template <typename Value>
    static bool store(CommonCore::zdVector<Entry<Value>>& entries, const char* name, Value value);
    template <typename Value>
    static const Entry<Value>* find(const CommonCore::zdVector<Entry<Value>>& entries, const char* name);

    CommonCore::zdVector<Entry<float>> m_floatParams;
    CommonCore::zdVector<Entry<bool>> m_boolParams;
};
} // namespace ZendelGame
