#pragma once
// pliBehaviourRuntimeClass: ties each behaviour definition type to the
// run-time behaviour class of the AI that plays it and to its short tag.
//
// One static node per type, pushed at the head of one global list at module
// load, so the list runs from the latest registration to the earliest. The
// nodes of the behaviour library are defined in registration order in one
// source file; the AI's boss fight types push theirs later. Each behaviour
// type's callback table keeps its node as its EXTRA word.
//
// The type dictionary ("None" 0, then each tag in list order from 1) is what
// the editor and the AI use to choose a set's children by type. Its values
// depend on the registration order and are never stored.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
struct pliBehaviour;

class pliBehaviourRuntimeClass
{
public:
    // "None", 18 tags and the closing pair.
    static constexpr uint32_t kTypeDictionarySize = 20;

    // Stores the values and pushes the node at the head of the list.
    pliBehaviourRuntimeClass(CommonCore::zdLibElementMetadata* metadata, const char* className, const char* tag);
    pliBehaviourRuntimeClass(const pliBehaviourRuntimeClass&) = delete;
    pliBehaviourRuntimeClass& operator=(const pliBehaviourRuntimeClass&) = delete;

    CommonCore::zdLibElementMetadata* getMetadata() const { return m_metadata; }
    const char* getClassName() const { return m_className; }
    const char* getTag() const { return m_tag; }
    const pliBehaviourRuntimeClass* getNext() const { return m_next; }
    static const pliBehaviourRuntimeClass* getHead() { return s_head; }

    // The run-time class name for the record's exact type (a derived type
    // does not answer with its parent's node); null for null, a type without
    // node or a node without class name.
    static const char* findClassNameForDefinition(const pliBehaviour* definition);
    // The run-time class name of the first node whose tag is exactly `tag`
    // (letter case counts); null for null or no such node.
    static const char* findClassNameForTag(const char* tag);

    // Fills the type dictionary on its first call; later calls do nothing.
    static void buildTypeDictionary();
    static const CommonCore::zdEnumDictionaryEntry* getTypeDictionary() { return s_typeDictionary; }

private:
    CommonCore::zdLibElementMetadata* m_metadata;
    const char* m_className;
    const char* m_tag;
    pliBehaviourRuntimeClass* m_next;

    static pliBehaviourRuntimeClass* s_head;
    static CommonCore::zdEnumDictionaryEntry s_typeDictionary[kTypeDictionarySize];
    static bool s_typeDictionaryBuilt;
};
} // namespace ZendelGame
