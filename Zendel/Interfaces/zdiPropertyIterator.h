#pragma once
// A walk over the published properties of one object (or one library
// element), group by group: first the group of the object's own class, then
// the groups of its base classes, nearest first. The host asks the game
// interface for an iterator, reads the properties it finds through the
// property interface and hands the iterator back (or calls destroy).
//
// The walk: the iterator starts on the object's own group, which is absent
// (isValid false) when that class publishes nothing; enterGroup moves onto
// the group's first property, next moves along the group, leaveGroup goes
// back to the group, and next on a group moves to the nearest base class
// that publishes properties (false at the end of the chain).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoPropertyDescriptor;
} // namespace ZendelGame

namespace Zendel
{
class zdiPropertyIterator
{
public:
    using Descriptor = ZendelGame::gcoPropertyDescriptor;

    // On a group with at least one property: onto its first property, true.
    // False otherwise (the position is kept).
    virtual bool enterGroup() = 0;
    // On a property: to the next property of the group (false at the last).
    // On a group: to the nearest base group; false at the end of the chain.
    virtual bool next() = 0;
    // The walk runs one way only: always false.
    virtual bool previous() = 0;
    // On a property: back to its group, true; false otherwise.
    virtual bool leaveGroup() = 0;
    // A group is current (its class and its table are set).
    virtual bool isValid() = 0;
    virtual bool isOnGroup() = 0;
    virtual bool isOnProperty() = 0;
    // The current group's name; null without a group.
    virtual const char* getGroupName() = 0;
    // The number of properties of the current group; 0 without a group.
    virtual int32_t getPropertyCount() = 0;
    // The current property; null on a group.
    virtual const Descriptor* getProperty() = 0;
    // The deleting destructor: bit 0 of flags frees the iterator's storage.
    virtual void destroy(uint32_t flags) = 0;

protected:
    ~zdiPropertyIterator() = default;
};
} // namespace Zendel
