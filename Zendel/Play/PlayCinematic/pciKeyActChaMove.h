#pragma once
// pciKeyActChaMove: what the keys that walk a character share (not
// registered): the name of where it goes, how fast, how near, the point
// around the goal (Distance along the direction Orientation turns from the
// goal's -Y), whether it steers around characters and how its route is
// found. A walk the key starts is not watched by the key; the character
// goes on until it arrives or something else moves it.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

namespace ZendelGame
{
struct pgmDisplacementOrder;

class pciKeyActChaMove : public gciKeyAction
{
public:
    enum PathMethod : int32_t
    {
        DIRECT = 0,
        PATHFIND = 1,
        PATHFIND_STRICT = 2,
    };
    static const CommonCore::zdEnumDictionaryEntry kPathMethods[];

    explicit pciKeyActChaMove(float distance) : Distance(distance) {}

    bool copyInto(gcoGameObject* target) const override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    void getDisplayColor(float color[4]) const override;
    bool isLocked() const override { return true; }

    // The goal's local offset: Distance along (-sin, cos) of Orientation.
    CommonCore::zdVec3 getLocalOffset() const;
    // A jump's placement: the actor, and the body the physics moves it by,
    // go to the position at once.
    static void placeActor(gcoGameActor* actor, const CommonCore::zdVec3& position);
    // The key's route and steering given to an order.
    void applyRouteTo(pgmDisplacementOrder& order) const;

    CommonCore::zdString TargetName;
    float MaxSpeed = 80.0f;
    float SlidingDistance = 50.0f;
    float Distance;
    // Radians; the editor shows degrees.
    float Orientation = 0.0f;
    bool AvoidCharacters = false;
    int32_t PathMethod = DIRECT;
};

// The editor's view of the shared fields, for the property table of each
// concrete key class.
template <typename Key> struct pciChaMoveProperties
{
    static Key* keyOf(gcoGameObject** object) { return gcoInstanceAs<Key>(object); }
    template <typename T, T pciKeyActChaMove::*Field> static bool get(T* out, gcoGameObject** object, int32_t)
    {
        Key* key = keyOf(object);
        if (!key || !out)
            return false;
        *out = key->*Field;
        return true;
    }
    template <typename T, T pciKeyActChaMove::*Field> static bool set(gcoGameObject** object, const T* value, int32_t)
    {
        Key* key = keyOf(object);
        if (!key || !value)
            return false;
        key->*Field = *value;
        return true;
    }
    static bool getTarget(const char** out, gcoGameObject** object, int32_t)
    {
        Key* key = keyOf(object);
        if (!key || !out)
            return false;
        *out = key->TargetName.c_str() ? key->TargetName.c_str() : "";
        return true;
    }
    static bool setTarget(gcoGameObject** object, const char* value, int32_t)
    {
        Key* key = keyOf(object);
        if (!key || !value)
            return false;
        key->TargetName = value;
        return true;
    }
    static bool getDegrees(float* out, gcoGameObject** object, int32_t)
    {
        Key* key = keyOf(object);
        if (!key || !out)
            return false;
        *out = key->Orientation * 57.295776f;
        return true;
    }
    static bool setDegrees(gcoGameObject** object, const float* value, int32_t)
    {
        Key* key = keyOf(object);
        if (!key || !value)
            return false;
        key->Orientation = *value * 0.017453292f;
        return true;
    }
    static gcoPropertyDescriptor target()
    {
        return gcoDescribeProperty("CUTSCENE\\TargetName", gcoPropertyType::TEXT, &getTarget, &setTarget);
    }
    template <float pciKeyActChaMove::*Field> static gcoPropertyDescriptor number(const char* name)
    {
        bool (*getter)(float*, gcoGameObject**, int32_t) = &get<float, Field>;
        bool (*setter)(gcoGameObject**, const float*, int32_t) = &set<float, Field>;
        return gcoDescribeProperty(name, gcoPropertyType::FLOAT, getter, setter);
    }
    static gcoPropertyDescriptor orientation()
    {
        return gcoDescribeProperty("CUTSCENE\\Orientation", gcoPropertyType::FLOAT, &getDegrees, &setDegrees);
    }
    static gcoPropertyDescriptor avoidCharacters()
    {
        // Named pointers: gcc does not deduce a member template's address
        // inside a class template.
        bool (*getter)(bool*, gcoGameObject**, int32_t) = &get<bool, &pciKeyActChaMove::AvoidCharacters>;
        bool (*setter)(gcoGameObject**, const bool*, int32_t) = &set<bool, &pciKeyActChaMove::AvoidCharacters>;
        return gcoDescribeProperty("CUTSCENE\\AvoidCharacters", gcoPropertyType::BOOL, getter, setter);
    }
    static gcoPropertyDescriptor pathMethod()
    {
        bool (*getter)(int32_t*, gcoGameObject**, int32_t) = &get<int32_t, &pciKeyActChaMove::PathMethod>;
        bool (*setter)(gcoGameObject**, const int32_t*, int32_t) = &set<int32_t, &pciKeyActChaMove::PathMethod>;
        return gcoDescribeProperty("CUTSCENE\\PathMethod", gcoPropertyType::ENUM, getter, setter,
                                   pciKeyActChaMove::kPathMethods);
    }
};
} // namespace ZendelGame
