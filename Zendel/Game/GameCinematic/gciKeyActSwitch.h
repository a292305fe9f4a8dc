#pragma once
// gciKeyActSwitch: what the world-switch keys share (not registered): one
// flag, Enable, that each key hands its own service when the time crosses
// it (rigid bodies, the forced cascaded light, level objects), the section
// holding it, and nothing to undo when the player rewinds.

#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

namespace ZendelGame
{
class gciKeyActSwitch : public gciKeyAction
{
public:
    explicit gciKeyActSwitch(bool enable) : Enable(enable) {}

    bool copyInto(gcoGameObject* target) const override;
    int32_t getActionKind() const override { return POINT; }
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }

    bool Enable;

protected:
    // The section `section` version 1 ("Enable"), then the action key's sections.
    bool serializeSwitch(Zendel::zdiArchive& archive, const char* section);
};

// The editor's accessors of a switch key's flag, for the property table of
// each concrete key class.
template <typename Key> bool gciGetSwitchEnable(bool* out, gcoGameObject** object, int32_t)
{
    const Key* key = gcoInstanceAs<Key>(object);
    if (!key || !out)
        return false;
    *out = key->Enable;
    return true;
}
template <typename Key> bool gciSetSwitchEnable(gcoGameObject** object, const bool* value, int32_t)
{
    Key* key = gcoInstanceAs<Key>(object);
    if (!key || !value)
        return false;
    key->Enable = *value;
    return true;
}
// The editor's property of a switch key's flag, under the key's own name.
template <typename Key> gcoPropertyDescriptor gciDescribeSwitchEnable(const char* name)
{
    return gcoDescribeProperty(name, gcoPropertyType::BOOL, &gciGetSwitchEnable<Key>, &gciSetSwitchEnable<Key>);
}
} // namespace ZendelGame
