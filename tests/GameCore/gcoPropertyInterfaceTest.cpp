// The property interface over a small class of the tests' own ("Widget",
// deriving from "Base"), registered in a registry of the tests' own.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameCore/gcoPropertyTable.h"

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;
using Zendel::zdiPropertyVector4;
using ZendelGame::gcoGameObject;
using ZendelGame::gcoGameObjectDefinition;
using ZendelGame::gcoPropertyDescriptor;
using ZendelGame::gcoPropertyEnumInfo;
using ZendelGame::gcoPropertyInterface;
using ZendelGame::gcoPropertyTable;
using ZendelGame::gcoPropertyType;

gcoGameObjectDefinition g_baseClass;
// The definitions are globals because Widget::getClassDefinition returns this address; SetUp
// initialises both again for each test.
gcoGameObjectDefinition g_widgetClass;
const char* baseName() { return "Base"; }
const char* widgetName() { return "Widget"; }

// Plain storage behind the properties. The callbacks below read and write these members, so a test
// can set a value directly and check what the interface makes of it, or the reverse.
class Widget : public gcoGameObject
{
public:
    ~Widget() override = default;
    gcoGameObjectDefinition* getClassDefinition() const override { return &g_widgetClass; }
    const char* getClassName() const override { return "Widget"; }

    std::string text = "hello";
    gcoGameObject* reference = nullptr;
    int32_t count = 0;
    float speed = 0.0f;
    float vector3[4] = {}; // the getter below writes four floats on purpose
    zdiPropertyVector4 vector4;
    zdVec3 color;
    zdMatrix44 matrix;
    bool flag = false;
    int32_t stance = 0;
    void* element = nullptr;
    // Counted by getCount and getFlag only, so a zero proves nothing about the other getters.
    int32_t getterCalls = 0;
    // Starts at -1 so that an index of 0 passed by the interface can be told from no call at all.
    int32_t lastIndex = -1;
    bool actionResult = true;
};

// Callbacks receive the address of an object pointer. The cast is unchecked, so the pointer must
// be non-null and refer to a Widget.
Widget& self(gcoGameObject** object) { return *static_cast<Widget*>(*object); }

// --- callbacks, one pair per value type
bool getText(const char** out, gcoGameObject** o, int32_t) { return *out = self(o).text.c_str(), true; }
bool setText(gcoGameObject** o, const char* value, int32_t) { return self(o).text = value, true; }
bool getReference(gcoGameObject** out, gcoGameObject** o, int32_t) { return *out = self(o).reference, true; }
bool getCount(int32_t* out, gcoGameObject** o, int32_t index)
{
    ++self(o).getterCalls;
    self(o).lastIndex = index;
    // Assignment binds tighter than the comma: the value is stored first and the function then
    // returns true, even when the stored value is 0. The one-line callbacks work the same way.
    return *out = self(o).count, true;
}
bool setCount(gcoGameObject** o, const int32_t* value, int32_t index)
{
    self(o).lastIndex = index;
    return self(o).count = *value, true;
}
bool getSpeed(float* out, gcoGameObject** o, int32_t) { return *out = self(o).speed, true; }
bool setSpeed(gcoGameObject** o, const float* value, int32_t) { return self(o).speed = *value, true; }
bool getVector3(zdVec3* out, gcoGameObject** o, int32_t)
{
    // Copies 16 bytes, so whoever calls this getter must provide room for four floats although the
    // property has three components.
    std::memcpy(reinterpret_cast<float*>(out), self(o).vector3, sizeof(float) * 4);
    return true;
}
bool setVector3(gcoGameObject** o, const zdVec3* value, int32_t)
{
    // Three components are stored; vector3[3] keeps what it had.
    self(o).vector3[0] = value->x;
    self(o).vector3[1] = value->y;
    self(o).vector3[2] = value->z;
    return true;
}
bool getVector4(zdiPropertyVector4* out, gcoGameObject** o, int32_t) { return *out = self(o).vector4, true; }
bool setVector4(gcoGameObject** o, const zdiPropertyVector4* value, int32_t) { return self(o).vector4 = *value, true; }
bool getColor(zdVec3* out, gcoGameObject** o, int32_t) { return *out = self(o).color, true; }
bool setColor(gcoGameObject** o, const zdVec3* value, int32_t) { return self(o).color = *value, true; }
bool getMatrix(zdMatrix44* out, gcoGameObject** o, int32_t) { return *out = self(o).matrix, true; }
bool setMatrix(gcoGameObject** o, const zdMatrix44* value, int32_t) { return self(o).matrix = *value, true; }
bool getFlag(bool* out, gcoGameObject** o, int32_t)
{
    ++self(o).getterCalls;
    return *out = self(o).flag, true;
}
bool setFlag(gcoGameObject** o, const bool* value, int32_t) { return self(o).flag = *value, true; }
bool getStance(int32_t* out, gcoGameObject** o, int32_t) { return *out = self(o).stance, true; }
bool setStance(gcoGameObject** o, const int32_t* value, int32_t) { return self(o).stance = *value, true; }
bool getElement(void** out, gcoGameObject** o, int32_t) { return *out = self(o).element, true; }
// Leaves the output untouched and reports failure, so a caller has to supply its own fallback
// value.
bool failingGetter(float*, gcoGameObject**, int32_t) { return false; }
// An action answers through its first parameter rather than a return value.
void action(bool* result, gcoGameObject** o) { *result = self(o).actionResult; }

int32_t g_static = 0;
// Callbacks of a static property take no object parameter, so a descriptor using them must be made
// with isStatic set.
bool getStatic(int32_t* out, int32_t) { return *out = g_static, true; }
bool setStatic(const int32_t* value, int32_t) { return g_static = *value, true; }

// Positions 0, 1 and 2 stand for the values 5, 7 and 9. The gaps keep a position from passing for
// a value, and the null name ends the list.
const CommonCore::zdEnumDictionaryEntry kStances[] = {{"LOW", 5}, {"MID", 7}, {"HIGH", 9}, {nullptr, 0}};

// Builds a descriptor with both bounds 0 and no dictionary. For INT and FLOAT equal bounds mean no
// limit; an ENUM needs real bounds or a dictionary, or else it accepts 0 only.
gcoPropertyDescriptor make(const char* name, int32_t type, auto getter, auto setter, bool isStatic = false)
{
    gcoPropertyDescriptor d(name, nullptr, type, isStatic);
    d.value.init(getter, setter, 0, 0, 0, nullptr);
    return d;
}

// The descriptors are members of the fixture, so a test may change bounds, dictionaries or
// callbacks without affecting the next test, which gets a fresh fixture.
class PropertyInterfaceTest : public ZendelTest::HostTest
{
protected:
    PropertyInterfaceTest()
        : text(make("GENERAL\\Text", gcoPropertyType::TEXT, &getText, &setText)),
          reference(make("GENERAL\\Reference", gcoPropertyType::OBJECT, &getReference, nullptr)),
          count(make("GENERAL\\Count", gcoPropertyType::INT, &getCount, &setCount)),
          speed(make("GENERAL\\Speed", gcoPropertyType::FLOAT, &getSpeed, &setSpeed)),
          vector3(make("CURRENT\\Position", gcoPropertyType::VECTOR3, &getVector3, &setVector3)),
          vector4(make("CURRENT\\Plane", gcoPropertyType::VECTOR4, &getVector4, &setVector4)),
          color(make("WAYPOINT\\Color", gcoPropertyType::COLOR, &getColor, &setColor)),
          matrix(make("CURRENT\\Matrix", gcoPropertyType::MATRIX, &getMatrix, &setMatrix)),
          flag(make("OBJECT\\Enabled", gcoPropertyType::BOOL, &getFlag, &setFlag)),
          stance(make("GENERAL\\Stance", gcoPropertyType::ENUM, &getStance, &setStance)),
          element(make("GENERAL\\Element", gcoPropertyType::LIBRARY_ELEMENT, &getElement, nullptr)),
          failing(make("DEBUG\\Failing", gcoPropertyType::FLOAT, &failingGetter, nullptr)),
          global(make("DEBUG\\Global", gcoPropertyType::INT, &getStatic, &setStatic, true))
    {
        // make passes no dictionary, so the stance is initialised a second time; init then derives
        // the bounds 5 and 9 from kStances.
        stance.value.init(&getStance, &setStance, 0, 0, 0, kStances);
        flag.actionCallback = &action;
    }

    void SetUp() override
    {
        HostTest::SetUp();
        // Swaps the tests' own registry in. This must come before the definitions are initialised,
        // so that "Base" and "Widget" are registered there and not among the program's classes.
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        // Base goes first because the widget definition names it as its parent, and each table
        // needs its definition.
        g_baseClass.initAbstract(&gcoGameObject::s_classDefinition, sizeof(Widget), &baseName);
        g_widgetClass.initAbstract(&g_baseClass, sizeof(Widget), &widgetName);
        m_baseTable = std::make_unique<gcoPropertyTable>("Base", &g_baseClass, m_baseList, 1);
        m_widgetTable =
            std::make_unique<gcoPropertyTable>("Widget", &g_widgetClass, m_widgetList, std::size(m_widgetList));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the tables go while the tests' registry is still in place, and
        // the second exchange then puts the previous one back.
        m_widgetTable.reset();
        m_baseTable.reset();
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        HostTest::TearDown();
    }

    gcoPropertyDescriptor text, reference, count, speed, vector3, vector4, color, matrix, flag, stance, element,
        failing, global;
    // The flag is listed for Base only, so finding "OBJECT\\Enabled" on a Widget requires the
    // search to climb to the parent class.
    gcoPropertyDescriptor* m_baseList[1] = {&flag};
    // The tables hold pointers to the fixture's descriptors, so a change a test makes to a
    // descriptor is seen by lookups by name too.
    gcoPropertyDescriptor* m_widgetList[12] = {&text,  &reference, &count,  &speed,   &vector3, &vector4,
                                               &color, &matrix,    &stance, &element, &failing, &global};
    std::unique_ptr<gcoPropertyTable> m_baseTable, m_widgetTable;
    gcoGameObjectDefinition::Registry m_module;
    gcoPropertyInterface pi;
    Widget widget;
};

// Returns the text of a property, or "<false>" when getText refuses, which keeps a refusal apart
// from a successful empty text.
std::string textOf(gcoPropertyInterface& pi, Widget& w, const char* name, uint32_t size = 256)
{
    // The '#' filling makes a missing write visible; a zeroed buffer would look like an empty
    // text.
    std::vector<char> buffer(size, '#');
    if (!pi.getText(buffer.data(), size, &w, name))
        return "<false>";
    return buffer.data();
}

TEST_F(PropertyInterfaceTest, GetTextFormatsEveryTextualType)
{
    Widget other;
    widget.reference = &other;
    widget.count = -7;
    widget.speed = 1.5f;
    // The fourth float, 99, is delivered by the getter but must not show up in the three-component
    // text.
    widget.vector3[0] = 1.0f, widget.vector3[1] = -2.25f, widget.vector3[2] = 3.0f, widget.vector3[3] = 99.0f;
    widget.vector4 = {1.0f, 2.0f, 3.0f, 4.0f};
    // 12.7 is printed as 12: the fraction is dropped, not rounded.
    widget.color = zdVec3(12.7f, 255.0f, 0.0f);
    widget.flag = true;

    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Text"), "hello");
    // A reference is shown as the class name of the object it points to.
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Reference"), "Widget");
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Count"), "-7");
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Speed"), "1.500");
    EXPECT_EQ(textOf(pi, widget, "CURRENT\\Position"), "{ 1.000; -2.250; 3.000 }");
    EXPECT_EQ(textOf(pi, widget, "CURRENT\\Plane"), "{ 1.000; 2.000; 3.000; 4.000 }");
    EXPECT_EQ(textOf(pi, widget, "WAYPOINT\\Color"), "{ 12; 255; 0 }");
    // The matrix was not touched, so this is its default, the identity. The last row opens without
    // a space after the brace, and the comparison is exact.
    EXPECT_EQ(textOf(pi, widget, "CURRENT\\Matrix"),
              "{ { 1.000; 0.000; 0.000; 0.000 }; { 0.000; 1.000; 0.000; 0.000 }; { 0.000; 0.000; 1.000; 0.000 }; "
              "{0.000; 0.000; 0.000; 1.000 } }");
    EXPECT_EQ(textOf(pi, widget, "OBJECT\\Enabled"), "1"); // found in the base class's table
    // Types without a text form, a getter that fails, unknown names.
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Stance"), "<false>");
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Element"), "<false>");
    EXPECT_EQ(textOf(pi, widget, "DEBUG\\Failing"), "<false>");
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Missing"), "<false>");
    // A null reference is still a success, with an empty text instead of "<false>".
    widget.reference = nullptr;
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Reference"), "");
}

TEST_F(PropertyInterfaceTest, GetTextNeverWritesBeyondTheCallersBuffer)
{
    widget.text = "a text of 20 letters";
    widget.speed = 123.5f;
    // None of the three fits an int32: the first two are clamped to the largest and smallest
    // value, and the NaN becomes 0.
    widget.color = zdVec3(3e9f, -3e9f, std::numeric_limits<float>::quiet_NaN());
    // Heap buffers of the exact size: AddressSanitizer sees any byte beyond.
    for (const char* name :
         {"GENERAL\\Text", "GENERAL\\Reference", "GENERAL\\Count", "GENERAL\\Speed", "CURRENT\\Position",
          "CURRENT\\Plane", "WAYPOINT\\Color", "CURRENT\\Matrix", "OBJECT\\Enabled"})
        for (uint32_t size = 1; size < 24; ++size)
        {
            // make_unique zeroes the array, so the length check below is well defined even if
            // getText writes nothing.
            auto buffer = std::make_unique<char[]>(size);
            pi.getText(buffer.get(), size, &widget, name);
            // A length below the size means the terminator lies inside the buffer.
            EXPECT_LT(std::strlen(buffer.get()), size) << name;
        }
    // A text that does not fit is not cut: the buffer gets an empty text.
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Text", 20), "");
    // 20 letters and the terminator need exactly 21 bytes, so this is the smallest size that
    // works.
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Text", 21), "a text of 20 letters");
    // Numbers are limited to the buffer.
    EXPECT_EQ(textOf(pi, widget, "GENERAL\\Speed", 4), "123");
    EXPECT_EQ(textOf(pi, widget, "WAYPOINT\\Color"), "{ 2147483647; -2147483648; 0 }");

    char untouched = '#';
    // With size 0 there is no room even for a terminator, so the call must fail without writing.
    EXPECT_FALSE(pi.getText(&untouched, 0, &widget, "GENERAL\\Text"));
    EXPECT_EQ(untouched, '#');
    EXPECT_FALSE(pi.getText(static_cast<char*>(nullptr), 16, &widget, "GENERAL\\Text"));
    char buffer[8] = "#";
    // A missing object fails too, but here the buffer is usable and is left as an empty text, not
    // with its old content.
    EXPECT_FALSE(pi.getText(buffer, 8, nullptr, &text));
    EXPECT_STREQ(buffer, "");
}

TEST_F(PropertyInterfaceTest, SetFromTextReadsEachTypeAndRefusesMalformedTexts)
{
    struct Case
    {
        const char* property;
        const char* text;
        bool accepted;
    };
    // The cases run in order on one widget, so the checks after the loop see what the accepted
    // texts left behind. Moving a case can change those results.
    const Case cases[] = {
        {"GENERAL\\Count", "42", true},
        {"GENERAL\\Count", "  -3xyz", true},
        {"GENERAL\\Count", "abc", true}, // no number reads as 0
        {"GENERAL\\Count", "99999999999", true},
        {"GENERAL\\Speed", " 2.25e1;", true},
        {"GENERAL\\Speed", "0x10", true},
        {"OBJECT\\Enabled", "7", true},
        {"CURRENT\\Position", "{1;2;3}", true},
        {"CURRENT\\Position", "{ 1 ; 2 ; 3 }", true},
        {"CURRENT\\Position", "{1;2;3;4}", true},
        {"CURRENT\\Position", "{1;2;3} ", false},
        {"CURRENT\\Position", " {1;2;3}", false},
        {"CURRENT\\Position", "1;2;3}", false},
        {"CURRENT\\Position", "{1;2;3", false},
        {"CURRENT\\Position", "{1;2}", false},
        {"CURRENT\\Position", "{1;2;3;4;5}", false},
        {"CURRENT\\Plane", "{1;2;3;4}", true},
        {"CURRENT\\Plane", "{1;2;3;4;5}", false},
        {"WAYPOINT\\Color", "{12.7; 255; 0}", true},
        {"WAYPOINT\\Color", "{1;2;3;4}", false},
        {"WAYPOINT\\Color", "{1;2}", false},
        {"CURRENT\\Matrix", "{ {1;2;3;4}; {5;6;7;8}; {9;10;11;12}; {13;14;15;16} }", true},
        {"CURRENT\\Matrix", "{ {1;2;3;4}; {5;6;7;8}; {9;10;11;12}; {13;14;15;16;17} }", false},
        {"GENERAL\\Text", "new text", true},
        {"GENERAL\\Stance", "1", false},
        {"GENERAL\\Element", "x", false},
        {"GENERAL\\Missing", "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pi.setFromText(&widget, c.property, c.text, 0), c.accepted) << c.property << " <- " << c.text;

    // The last accepted count was "99999999999", which is clamped to the int32 maximum.
    EXPECT_EQ(widget.count, 2147483647);
    EXPECT_EQ(widget.speed, 0.0f); // "0x10" reads the 0 before the x
    EXPECT_TRUE(widget.flag);
    // The accepted text with four values stores its first three; the 4 is dropped.
    EXPECT_EQ(zdVec3(widget.vector3[0], widget.vector3[1], widget.vector3[2]), zdVec3(1, 2, 3));
    // Compare setColor255, which would store 12 for the same 12.7.
    EXPECT_EQ(widget.color, zdVec3(12.7f, 255.0f, 0.0f)); // passed without conversion
    EXPECT_EQ(widget.text, "new text");
    // Texts are read row by row: the second row starts with 5 at (1, 0) and the sixteenth number
    // ends up at (3, 3).
    EXPECT_EQ(widget.matrix(3, 3), 16.0f);
    EXPECT_EQ(widget.matrix(1, 0), 5.0f);

    // Leading blanks are skipped and reading stops at the first character that is not part of the
    // number.
    ASSERT_TRUE(pi.setFromText(&widget, "GENERAL\\Count", " -3xyz", 0));
    EXPECT_EQ(widget.count, -3);
    ASSERT_TRUE(pi.setFromText(&widget, "GENERAL\\Speed", " 2.25e1;", 0));
    EXPECT_EQ(widget.speed, 22.5f);
    ASSERT_TRUE(pi.setFromText(&widget, "OBJECT\\Enabled", "0", 0));
    EXPECT_FALSE(widget.flag);
}

TEST_F(PropertyInterfaceTest, MatrixTextClosesShortRowsAndSkipsEmptyValues)
{
    // {1;2} fills row 0 and {3} row 1, both padded with zeros. {;;} holds no value and takes up no
    // row, so {4;5;6;7} becomes row 2, and row 3 stays zero instead of keeping the identity's 1.
    ASSERT_TRUE(pi.setFromText(&widget, &matrix, "{ {1;2}; {3}; {;;}; {4;5;6;7} }", 0));
    const float expected[16] = {1, 2, 0, 0, 3, 0, 0, 0, 4, 5, 6, 7, 0, 0, 0, 0};
    // Index 8, for example, is row 2, column 0, where a 4 is expected.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(widget.matrix(i / 4, i % 4), expected[i]) << i;
}

TEST_F(PropertyInterfaceTest, LongVectorTextsAreRefused)
{
    // 6 characters, 94 blanks and the closing brace make 101. Erasing the blank at index 6 gives
    // 100, the longest text accepted.
    std::string longText = "{1;2;3" + std::string(94, ' ') + "}"; // 101 characters
    EXPECT_FALSE(pi.setFromText(&widget, &vector3, longText.c_str(), 0));
    longText.erase(6, 1); // 100 characters
    EXPECT_TRUE(pi.setFromText(&widget, &vector3, longText.c_str(), 0));
    // The limit is the three-float vector's only.
    std::string longPlane = "{1;2;3;4" + std::string(120, ' ') + "}";
    // This text has 129 characters, well past the limit of the three-float vector.
    EXPECT_TRUE(pi.setFromText(&widget, &vector4, longPlane.c_str(), 0));
}

TEST_F(PropertyInterfaceTest, RangesBoundIntegersAndFloatsUnlessBothBoundsAreEqual)
{
    // A range is changed on the descriptor itself; both bounds belong to it, so 10 is accepted and
    // 11 refused.
    count.value.minimum = 0;
    count.value.maximum = 10;
    EXPECT_TRUE(pi.hasRange(&widget, &count));
    EXPECT_FALSE(pi.setInt(&widget, &count, 11));
    EXPECT_FALSE(pi.setFromText(&widget, &count, "11", 0));
    EXPECT_FALSE(pi.setInt(&widget, &count, -1));
    EXPECT_TRUE(pi.setInt(&widget, &count, 10));
    EXPECT_EQ(widget.count, 10);
    // extra starts at 1 so that the 0 checked below must have been written by getIntRange.
    int32_t lo = 0, hi = 0, extra = 1;
    EXPECT_TRUE(pi.getIntRange(&widget, &count, &lo, &hi, &extra));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 10);
    EXPECT_EQ(extra, 0);
    count.value.maximum = static_cast<uint32_t>(-5);
    // Bounds are stored as unsigned words, so negative limits go in as their bit patterns: -20 is
    // 0xFFFFFFEC and -5 is 0xFFFFFFFB.
    count.value.minimum = static_cast<uint32_t>(-20);
    EXPECT_TRUE(pi.setInt(&widget, &count, -10)); // integer bounds compare signed
    // Equal bounds switch the check off, which is why 123456 passes although it is far from 0.
    count.value.minimum = count.value.maximum = 0;
    EXPECT_FALSE(pi.hasRange(&widget, &count));
    EXPECT_TRUE(pi.setInt(&widget, &count, 123456));

    // The bound fields are integer words, so a float limit has to go through floatRangeWord;
    // assigning -1.0f directly would convert the number.
    speed.value.minimum = gcoPropertyInterface::floatRangeWord(-1.0f);
    speed.value.maximum = gcoPropertyInterface::floatRangeWord(1.0f);
    EXPECT_TRUE(pi.setFloat(&widget, "GENERAL\\Speed", 0.5f));
    EXPECT_FALSE(pi.setFloat(&widget, "GENERAL\\Speed", 1.5f));
    // Comparisons with NaN are false, so a test for "below minimum or above maximum" would let it
    // through. The range check has to refuse it.
    EXPECT_FALSE(pi.setFloat(&widget, "GENERAL\\Speed", std::numeric_limits<float>::quiet_NaN()));
    float fmin = 0, fmax = 0, fextra = 0;
    EXPECT_TRUE(pi.getFloatRange(&widget, "GENERAL\\Speed", &fmin, &fmax, &fextra));
    EXPECT_EQ(fmin, -1.0f);
    EXPECT_EQ(fmax, 1.0f);
    // The range getters check the property's type first, so an INT has no float range and a FLOAT
    // no integer range.
    EXPECT_FALSE(pi.getFloatRange(&widget, &count, &fmin, &fmax, &fextra)); // not a float
    EXPECT_FALSE(pi.getIntRange(&widget, &speed, &lo, &hi, &extra));
    EXPECT_FALSE(pi.hasRange(&widget, &flag));
}

TEST_F(PropertyInterfaceTest, EnumerationsAreShownAsDictionaryPositions)
{
    // init took the bounds from the dictionary: 5..9.
    EXPECT_EQ(stance.value.minimum, 5u);
    EXPECT_EQ(stance.value.maximum, 9u);

    // setEnum takes a position: 2 selects "HIGH", and its value 9 is what reaches the widget.
    EXPECT_TRUE(pi.setEnum(&widget, "GENERAL\\Stance", 2));
    EXPECT_EQ(widget.stance, 9);
    int32_t position = -1;
    EXPECT_TRUE(pi.getEnum(&widget, "GENERAL\\Stance", &position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(pi.setEnum(&widget, "GENERAL\\Stance", 3)); // beyond the dictionary
    EXPECT_FALSE(pi.setEnum(&widget, "GENERAL\\Stance", -1));
    // A value missing from the dictionary still succeeds and reads as position 0, so the result
    // alone cannot tell it from "LOW".
    widget.stance = 8; // not in the dictionary
    EXPECT_TRUE(pi.getEnum(&widget, "GENERAL\\Stance", &position));
    EXPECT_EQ(position, 0);

    int32_t first = -1, count = -1;
    const char* const* names = nullptr;
    EXPECT_TRUE(pi.getEnumNames(&widget, "GENERAL\\Stance", &first, &count, &names));
    // With a dictionary the positions start at 0 whatever the values are, and the closing entry is
    // not counted.
    EXPECT_EQ(first, 0);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(names[0], "LOW");
    EXPECT_STREQ(names[2], "HIGH");

    // Without dictionary the position is the value, and the unsigned bounds always apply.
    stance.value.dictionary = nullptr;
    // The bounds still hold 5 and 9 from the dictionary, so they are replaced along with it.
    stance.value.minimum = 0;
    stance.value.maximum = 4;
    EXPECT_TRUE(pi.setEnum(&widget, &stance, 4));
    EXPECT_EQ(widget.stance, 4);
    // Compared unsigned, -1 is 0xFFFFFFFF and lies above the maximum 4.
    EXPECT_FALSE(pi.setEnum(&widget, &stance, -1));
    EXPECT_TRUE(pi.getEnum(&widget, &stance, &position));
    EXPECT_EQ(position, 4);
    stance.value.minimum = stance.value.maximum = 0;
    EXPECT_FALSE(pi.setEnum(&widget, &stance, 1)); // no exemption for equal bounds

    // A names list of its own is handed out with the bounds as first and count.
    static const char* const kOwnNames[] = {"A", "B"};
    stance.value.minimum = 1;
    stance.value.maximum = 2;
    // For an ENUM without dictionary, extra holds the address of the names array, which must stay
    // valid as long as the names are used; hence the static array.
    stance.value.extra = reinterpret_cast<uintptr_t>(kOwnNames);
    EXPECT_TRUE(pi.getEnumNames(&widget, &stance, &first, &count, &names));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names, kOwnNames);
}

TEST_F(PropertyInterfaceTest, EnumNamesBeyondTheBufferAreLeftOut)
{
    // Sized once up front because the dictionary keeps c_str() pointers; growing this vector later
    // could move the strings and leave those pointers dangling.
    std::vector<std::string> texts(200);
    std::vector<CommonCore::zdEnumDictionaryEntry> dictionary;
    for (int i = 0; i < 200; ++i)
    {
        texts[i] = "NAME" + std::to_string(i);
        dictionary.push_back({texts[i].c_str(), i});
    }
    dictionary.push_back({nullptr, 0});
    // data() is taken after the closing entry is added, since another push_back could move the
    // entries.
    stance.value.init(&getStance, &setStance, 0, 0, 0, dictionary.data());

    int32_t first = -1, count = -1;
    const char* const* names = nullptr;
    ASSERT_TRUE(pi.getEnumNames(&widget, &stance, &first, &count, &names));
    ASSERT_EQ(count, int32_t(gcoPropertyInterface::kMaxEnumNames));
    EXPECT_STREQ(names[149], "NAME149");
    // The limit concerns the list of names only: position 199 has no name in it but can still be
    // set through the dictionary.
    EXPECT_TRUE(pi.setEnum(&widget, &stance, 199));
    EXPECT_EQ(widget.stance, 199);
}

TEST_F(PropertyInterfaceTest, ColoursAreStoredAsWholeNumbersOf0To255)
{
    const zdVec3 color255(12.7f, 255.0f, 0.0f);
    // 12.7 is stored as 12; the other two components are whole already.
    ASSERT_TRUE(pi.setColor255(&widget, "WAYPOINT\\Color", &color255));
    EXPECT_EQ(widget.color, zdVec3(12.0f, 255.0f, 0.0f));
    const zdVec3 unit(0.5f, 1.0f, 0.0f);
    // Components from 0 to 1 are scaled by 255 and cut to whole numbers: 0.5 gives 127.5 and is
    // stored as 127.
    ASSERT_TRUE(pi.setColorUnit(&widget, &color, &unit));
    EXPECT_EQ(widget.color, zdVec3(127.0f, 255.0f, 0.0f));
    EXPECT_EQ(pi.getColor(&widget, &color), zdVec3(127.0f, 255.0f, 0.0f));
    EXPECT_EQ(pi.getColorUnit(&widget, &color), pi.getColor(&widget, &color)); // read back unconverted
    EXPECT_FALSE(pi.setColorUnit(&widget, &color, nullptr));
    EXPECT_FALSE(pi.setColor255(&widget, &vector3, &unit)); // not a colour
}

TEST_F(PropertyInterfaceTest, TypedOperationsCallNothingOnATypeMismatchOrMissingArgument)
{
    // Set to true so that a getter called by mistake would not happen to return the expected 0.
    widget.flag = true;
    EXPECT_EQ(pi.getFloat(&widget, "OBJECT\\Enabled"), 0.0f);
    EXPECT_EQ(pi.getInt(&widget, &flag), 0);
    EXPECT_EQ(widget.getterCalls, 0);
    EXPECT_FALSE(pi.setInt(&widget, &speed, 1));
    EXPECT_EQ(pi.getVector3(&widget, &color), zdVec3());
    const zdMatrix44 m = pi.getMatrix(&widget, &vector3);
    // On a type mismatch the matrix is all zeros, not the identity a new zdMatrix44 starts with.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m(i / 4, i % 4), 0.0f);
    EXPECT_FALSE(pi.setBool(nullptr, &flag, true));
    // The casts choose between the overloads taking a descriptor and a name; a bare nullptr would
    // be ambiguous.
    EXPECT_FALSE(pi.getBool(&widget, static_cast<const gcoPropertyDescriptor*>(nullptr)));
    EXPECT_FALSE(pi.getBool(&widget, static_cast<const char*>(nullptr)));
    EXPECT_EQ(pi.getFloat(nullptr, "GENERAL\\Speed"), 0.0f);
    // -1 stands for "no such property" here, and likewise for an unknown name or a missing object.
    EXPECT_EQ(pi.getPropertyType(nullptr), -1);
    EXPECT_EQ(pi.getPropertyTypeByName(&widget, "GENERAL\\Missing"), -1);
    EXPECT_EQ(pi.getPropertyTypeByName(nullptr, "GENERAL\\Speed"), -1);
    EXPECT_EQ(pi.getPropertyTypeByName(&widget, "CURRENT\\Plane"), gcoPropertyType::VECTOR4);
    EXPECT_EQ(pi.getVersion(), 1);
    EXPECT_FALSE(pi.setFromText(&widget, &count, nullptr, 0));
    EXPECT_FALSE(pi.getEnum(&widget, &stance, nullptr));
    EXPECT_FALSE(pi.getEnumNames(&widget, &count, nullptr, nullptr, nullptr));
    // The types match and the getter does run, but it fails, so the result falls back to 0.
    EXPECT_EQ(pi.getFloat(&widget, "DEBUG\\Failing"), 0.0f);
    EXPECT_EQ(widget.getterCalls, 0);
}

TEST_F(PropertyInterfaceTest, IndexIsPassedThroughAndStaticPropertiesTakeNoObject)
{
    widget.count = 3;
    EXPECT_EQ(pi.getInt(&widget, "GENERAL\\Count", 7), 3);
    EXPECT_EQ(widget.lastIndex, 7);
    // In the four-argument form the index precedes the value: 9 is the index and 4 the new count.
    EXPECT_TRUE(pi.setInt(&widget, &count, 9, 4));
    EXPECT_EQ(widget.lastIndex, 9);

    // The widget is needed to find the property by name, but the static callback does not receive
    // it.
    EXPECT_TRUE(pi.setInt(&widget, "DEBUG\\Global", 42));
    EXPECT_EQ(g_static, 42);
    EXPECT_EQ(pi.getInt(&widget, &global), 42);
}

TEST_F(PropertyInterfaceTest, VectorsAndMatricesRoundTrip)
{
    EXPECT_TRUE(pi.setVector3(&widget, "CURRENT\\Position", 1.0f, 2.0f, 3.0f));
    EXPECT_EQ(pi.getVector3(&widget, "CURRENT\\Position"), zdVec3(1, 2, 3));
    const zdVec3 v(4, 5, 6);
    // The pointer form with an index takes the 0 before the vector; the form above takes three
    // separate components.
    EXPECT_TRUE(pi.setVector3(&widget, "CURRENT\\Position", 0, &v));
    EXPECT_EQ(pi.getVector3(&widget, &vector3, 0), v);
    EXPECT_FALSE(pi.setVector3(&widget, &vector3, nullptr));

    const zdiPropertyVector4 plane{1, 2, 3, 4};
    EXPECT_TRUE(pi.setVector4(&widget, "CURRENT\\Plane", &plane));
    EXPECT_EQ(pi.getVector4(&widget, &vector4).w, 4.0f);

    zdMatrix44 m;
    // The translation makes the matrix differ from the widget's initial identity, so the
    // comparison would fail if setMatrix stored nothing.
    m.setTranslation(zdVec3(7, 8, 9));
    EXPECT_TRUE(pi.setMatrix(&widget, "CURRENT\\Matrix", &m));
    EXPECT_EQ(pi.getMatrix(&widget, &matrix), m);
}

TEST_F(PropertyInterfaceTest, QuestionsActionsAndLookup)
{
    EXPECT_TRUE(pi.isWritable(&widget, &count));
    EXPECT_FALSE(pi.isWritable(&widget, &reference)); // no setter
    EXPECT_FALSE(pi.isWritableByName(&widget, "GENERAL\\Missing"));
    // The descriptor has a setter and is still not writable, so the type is considered as well as
    // the setter.
    gcoPropertyDescriptor seven = make("DEBUG\\Seven", 7, &getSpeed, &setSpeed);
    EXPECT_FALSE(pi.isWritable(&widget, &seven));

    EXPECT_TRUE(pi.hasCallbackByName(&widget, "OBJECT\\Enabled"));
    EXPECT_FALSE(pi.hasCallback(&widget, &count));
    // The action's answer becomes the result of runCallback, so false here means it ran and said
    // no.
    widget.actionResult = false;
    EXPECT_FALSE(pi.runCallbackByName(&widget, "OBJECT\\Enabled"));
    EXPECT_TRUE(pi.runCallback(&widget, &count)); // no action: true
    // A missing object fails even though this property has no action and would otherwise give
    // true.
    EXPECT_FALSE(pi.runCallback(nullptr, &count));
    EXPECT_FALSE(pi.reservedQueryByName(&widget, "GENERAL\\Count", 1, 2, 3));

    // The class name is matched without regard to case, and the search goes on from Widget to
    // Base.
    EXPECT_EQ(pi.findPropertyByClassName("widget", "OBJECT\\Enabled"), &flag);
    // The search climbs to parents only: a property of Widget is not found from Base.
    EXPECT_EQ(pi.findPropertyByClassName("Base", "GENERAL\\Count"), nullptr);
    EXPECT_EQ(pi.findPropertyByClassName("Nothing", "GENERAL\\Count"), nullptr);
    EXPECT_EQ(pi.findPropertyOfObject(&widget, "GENERAL\\Count"), &count);
    EXPECT_STREQ(pi.getPropertyName(&count), "GENERAL\\Count");
    EXPECT_EQ(pi.getPropertyName(nullptr), nullptr);

    Widget other;
    int dummy = 0;
    widget.reference = &other;
    widget.element = &dummy;
    gcoGameObject* ref = nullptr;
    void* lib = nullptr;
    EXPECT_TRUE(pi.getObjectReference(&ref, &widget, &reference, 0));
    EXPECT_EQ(ref, &other);
    EXPECT_TRUE(pi.getLibraryReference(&lib, &widget, &element, 0));
    EXPECT_EQ(lib, &dummy);
    // A library element is not an object reference, so the call is refused. ref still held &other,
    // so the null checked next shows that the output is cleared on refusal.
    EXPECT_FALSE(pi.getObjectReference(&ref, &widget, &element, 0));
    EXPECT_EQ(ref, nullptr);
    EXPECT_FALSE(pi.getLibraryReference(nullptr, &widget, &element, 0));
}
} // namespace
