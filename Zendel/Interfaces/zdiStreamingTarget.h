#pragma once
// A streaming target of the host engine: the point around which the engine
// streams a level's resources (a character's streaming sub-object). Scripts
// switch a target off and on, and make one target follow another.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiStreamingTarget
{
public:
    // True disables the target, false enables it.
    virtual void setDisabled(bool disabled) = 0;
    // The target follows the other one (null: follows nothing).
    virtual void follow(zdiStreamingTarget* other) = 0;

    // --- the character's node record: the start node it was placed at and
    // the tags the engine keeps for it (kept with a saved game by the game
    // state of the party).
    virtual void setStartNode(zdiHandle node) = 0;
    virtual uint32_t getTagCount() = 0;
    // The tag at that index; null past the end.
    virtual const char* getTag(uint32_t index) = 0;
    // Replaces the tags by the count texts given (null texts are skipped).
    virtual void setTags(const char* const* tags, uint32_t count) = 0;

protected:
    ~zdiStreamingTarget() = default;
};
} // namespace Zendel
