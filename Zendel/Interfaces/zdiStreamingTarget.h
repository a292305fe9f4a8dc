#pragma once
// A streaming target of the host engine: the point around which the engine
// streams a level's resources (a character's streaming sub-object). Scripts
// switch a target off and on, and make one target follow another.

namespace Zendel
{
class zdiStreamingTarget
{
public:
    // True disables the target, false enables it.
    virtual void setDisabled(bool disabled) = 0;
    // The target follows the other one (null: follows nothing).
    virtual void follow(zdiStreamingTarget* other) = 0;

protected:
    ~zdiStreamingTarget() = default;
};
} // namespace Zendel
