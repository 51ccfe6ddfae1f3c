#include "ui/xml/property_bag.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "support/scripted_heap.h"

namespace mv {
namespace {

TEST(PropertyBag, StringsAndTheirScratch) {
    PropertyBag bag;
    const char16_t* fallback = u"fallback";
    EXPECT_EQ(bag.GetString(u"x", fallback), fallback);
    EXPECT_EQ(bag.GetString(u"x", nullptr), nullptr);
    bag.SetString(u"a", u"first");
    bag.SetString(u"b", u"second");
    const char16_t* a = bag.GetString(u"a", nullptr);
    EXPECT_EQ(std::u16string_view(a), u"first");
    bag.GetString(u"b", nullptr);
    EXPECT_EQ(std::u16string_view(a), u"second");  // the one scratch, overwritten
    bag.SetString(u"A", u"upper");
    EXPECT_EQ(bag.Count(), 3u);
    bag.SetString(u"a", u"again");
    EXPECT_EQ(std::u16string_view(bag.GetString(u"a", nullptr)), u"again");
    EXPECT_EQ(bag.Count(), 3u);
}

TEST(PropertyBag, IntegerFormat) {
    PropertyBag bag;
    bag.SetInt(u"x", -7);
    EXPECT_EQ(std::u16string_view(bag.GetString(u"x", nullptr)), u"-7");
    const struct {
        std::u16string_view text;
        i32 expected;
    } cases[] = {
        {u"12", 12},
        {u"  12", 12},
        {u"12abc", 12},
        {u"+5", 5},
        {u"\t\n-3x", -3},
        {u"", 99},
        {u"abc", 99},
        {u"-", 99},
        {u"- 1", 99},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"2147483648", 99},
        {u"-2147483649", 99},
        {u"99999999999", 99},
        {u"\u0661", 99},
    };
    for (const auto& c : cases) {
        bag.SetString(u"n", c.text);
        EXPECT_EQ(bag.GetInt(u"n", 99), c.expected) << c.expected;
    }
    EXPECT_EQ(bag.GetInt(u"absent", 5), 5);
}

TEST(PropertyBag, DoubleFormatIgnoresTheLocale) {
    // A locale with a decimal comma, where one is installed, changes nothing.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    PropertyBag bag;
    bag.SetDouble(u"x", 2.5);
    EXPECT_EQ(std::u16string_view(bag.GetString(u"x", nullptr)), u"2.500000");
    bag.SetDouble(u"x", 0.1);
    EXPECT_EQ(bag.GetDouble(u"x", 0), 0.1);
    bag.SetDouble(u"x", -1e20);
    EXPECT_EQ(std::u16string_view(bag.GetString(u"x", nullptr)), u"-100000000000000000000.000000");
    const struct {
        std::u16string_view text;
        f64 expected;
    } cases[] = {
        {u"1.5", 1.5},  {u" -2.25e2x", -225}, {u"1.", 1},   {u".5", 0.5},  {u"3e", 3},
        {u"7E+1", 70},  {u"nan", -1},         {u"inf", -1}, {u"-INF", -1}, {u"0x10", 0},
        {u"1e999", -1}, {u"abc", -1},         {u"", -1},    {u".", -1},    {u"+", -1},
    };
    for (const auto& c : cases) {
        bag.SetString(u"d", c.text);
        EXPECT_EQ(bag.GetDouble(u"d", -1), c.expected);
    }
    if (comma) std::setlocale(LC_NUMERIC, "C");
}

TEST(PropertyBag, CopyFrom) {
    PropertyBag source;
    source.SetString(u"a", u"1");
    PropertyBag target;
    target.SetString(u"b", u"2");
    EXPECT_EQ(target.CopyFrom(nullptr), kStatusNoPointer);
    EXPECT_EQ(target.Count(), 1u);
    EXPECT_EQ(target.CopyFrom(&source), kStatusOk);
    EXPECT_EQ(target.Find(u"b"), nullptr);
    EXPECT_EQ(*target.Find(u"a"), u"1");
    PropertyBag copy(target);
    EXPECT_EQ(*copy.Find(u"a"), u"1");
    const PropertyBag empty;
    EXPECT_EQ(target.CopyFrom(&empty), kStatusOk);
    EXPECT_EQ(target.Count(), 0u);
}

TEST(PropertyBag, RefusedMemoryLeavesTheBagAsItWas) {
    PropertyBag bag;
    bag.SetString(u"a", u"1");
    PropertyBag other;
    other.SetString(u"long name beyond the small string", u"long value beyond the small string");
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(bag.SetString(u"long name beyond the small string", u"x"), kStatusOutOfMemory);
        EXPECT_EQ(bag.CopyFrom(&other), kStatusOutOfMemory);
    }
    SetOutOfMemory(false);
    EXPECT_EQ(bag.Count(), 1u);
    EXPECT_EQ(*bag.Find(u"a"), u"1");
}

}  // namespace
}  // namespace mv
