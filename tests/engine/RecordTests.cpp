/*
 * Checks how records declared with VANTORO_RECORD become JSON text and are read back, and how the
 * JSON parser, the text helpers and the markup converter treat good and bad input. Sample supplies
 * fields of several kinds, and its defaults show whether a value was taken or refused. Text goes
 * out through ToText or ToJson and comes back through ReadRecord, which gives nothing when the
 * text as a whole is no record. The tests share no state, so their order does not matter.
 */
#include "engine/Markup.h"
#include "engine/Record.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

namespace Vantoro {
namespace {

enum class Kind { First, Second, Third };

struct Inner {
    std::string label;
    VANTORO_RECORD(Inner, label)
};

struct Sample {
    std::string name = "default";
    int count = 5;
    std::int64_t coins = 0;
    float ratio = 0.5f;
    bool flag = false;
    Kind kind = Kind::First;
    std::vector<int> items;
    Inner inner;
    // A field must be named here as well as declared, and the first test expects the text in this
    // order, so adding or moving a name changes that test's literal.
    VANTORO_RECORD(Sample, name, count, coins, ratio, flag, kind, items, inner)
};

// The macro takes the base's name and then just the fields added here; the base's fields are
// written first.
struct Extended : Sample {
    std::string extra;
    VANTORO_RECORD_DERIVED(Extended, Sample, extra)
};

TEST(Record, WritesFieldsInDeclarationOrder) {
    Sample sample;
    // Above 4294967295, so a pass through 32 bits would change it.
    sample.coins = 5000000000;
    // As a double this float is about 0.100000001, so the expected 0.1 shows that it is written at
    // float precision.
    sample.ratio = 0.1f;
    sample.kind = Kind::Third;
    sample.items = {1, 2};
    sample.inner.label = "x";
    EXPECT_EQ(ToText(sample), R"({"name":"default","count":5,"coins":5000000000,"ratio":0.1,"flag":false,)"
                              R"("kind":2,"items":[1,2],"inner":{"label":"x"}})");
    Extended extended;
    extended.extra = "e";
    EXPECT_EQ(ToJson(extended).GetMembers()->back().first, "extra");
}

TEST(Record, ReadingKeepsDefaultsForMissingWrongOrOutOfRangeFields) {
    // Wrong kinds leave the default: a text for count, a number for flag, null for name. A whole
    // number still fills the float, and kind 1 becomes Second.
    auto read = ReadRecord<Sample>(R"({"count":"seven","coins":12,"flag":1,"ratio":2,"kind":1,
                                       "items":[3,"x",4],"name":null,"unknown":{"deep":[1]},"inner":{"label":"in"}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 5);
    EXPECT_EQ(read->coins, 12);
    EXPECT_FALSE(read->flag);
    EXPECT_FLOAT_EQ(read->ratio, 2);
    EXPECT_EQ(read->kind, Kind::Second);
    // A wrong element becomes 0 and is not dropped, so the 4 keeps its index.
    EXPECT_EQ(read->items, (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(read->name, "default");
    EXPECT_EQ(read->inner.label, "in");
    // 3000000000 is above the int limit of 2147483647; it must neither wrap nor be clamped.
    EXPECT_EQ(ReadRecord<Sample>(R"({"count": 3000000000})")->count, 5);
    EXPECT_EQ(ReadRecord<Sample>(R"({"count": 2.5})")->count, 5);
}

TEST(Record, UnreadableTextIsNoRecord) {
    // The array and the quoted text are valid JSON but not objects; the last text has one brace
    // too many.
    for (const char* text : {"", "not json", "[1,2]", "\"text\"", "{\"name\":", "{\"a\":1}}"})
        EXPECT_FALSE(ReadRecord<Sample>(text)) << text;
    std::string deep(5000, '[');
    EXPECT_FALSE(Json::Parse(deep));
    // These brackets are closed, so depth alone can be the reason for refusal, unlike the unclosed
    // ones above.
    EXPECT_FALSE(Json::Parse("{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}"));
    EXPECT_TRUE(Json::Parse(std::string(90, '[') + std::string(90, ']'))) << "a nesting within the limit still reads";
    // The lengths are given because a view made from the pointer alone would end at the NUL.
    constexpr std::string_view AFTER_NUL("{\"count\": 7}\0trailing", 21), IN_TEXT("{\"name\": \"a\0b\"}", 15);
    EXPECT_FALSE(ReadRecord<Sample>(AFTER_NUL)) << "text after a NUL byte";
    EXPECT_FALSE(ReadRecord<Sample>(IN_TEXT)) << "a NUL byte in a text";
}

// An object small enough to be looked through, and one long enough for the reader's index of keys: either way a
// key repeated later replaces the earlier value in its first place, and the text written back keeps that order.
TEST(Record, ARepeatedKeyReplacesTheValueInItsPlaceInShortAndLongObjects) {
    for (int keys : {5, 40}) {
        std::string text = "{", expected = "{";
        for (int i = 0; i < keys; ++i) {
            text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
            // With 5 keys, k1 and k3 are repeated as -1, giving
            // {"k0":0,"k1":-1,"k2":2,"k3":-1,"k4":4}.
            expected +=
                (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + (i == 1 || i == keys - 2 ? "-1" : std::to_string(i));
        }
        text += "\"k1\":-1,\"k" + std::to_string(keys - 2) + "\":-1}";
        expected += "}";
        auto json = Json::Parse(text);
        ASSERT_TRUE(json) << keys;
        EXPECT_EQ(json->Size(), static_cast<std::size_t>(keys));
        EXPECT_EQ(json->Dump(), expected) << keys;
        EXPECT_EQ(json->GetMembers()->back().first, "k" + std::to_string(keys - 1));
    }
}

TEST(Text, FormatFillsNumberedAndPlainPlaces) {
    EXPECT_EQ(Format("{0} has won the match!", "Ann"), "Ann has won the match!");
    // A plain place takes its argument by its own count, not from the numbered places before it,
    // so it gives 1 here.
    EXPECT_EQ(Format("{1}-{0}-{}", 1, 2.5), "2.5-1-1");
    // A place without a matching argument stays as written.
    EXPECT_EQ(Format("{2} stays, {x} too", 1), "{2} stays, {x} too");
    EXPECT_EQ(Format("{0} {1}", true, -3), "True -3");
}

TEST(Text, Utf8DecodingAlwaysEndsAndReplacesBadBytes) {
    EXPECT_EQ(DecodeUtf8("a\xe0\xa4\x95"), (std::u32string{U'a', 0x915}));
    // Each of the three bad bytes gives its own U+FFFD, and decoding picks up again at z.
    EXPECT_EQ(DecodeUtf8("\xff\xc0\x80z"), (std::u32string{0xfffd, 0xfffd, 0xfffd, U'z'}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("नमस्ते ✓")), "नमस्ते ✓");
}

// A known tag with a refused value, such as the javascript link or the colour with a G, vanishes
// but keeps its text. An unknown tag or a stray close is shown escaped, and an unclosed tag is
// closed at the end.
TEST(Markup, KnownTagsConvertAndEverythingElseIsEscaped) {
    struct Case {
        const char* markup;
        const char* styled;
    } cases[] = {
        {"<b><u>More</u></b>", "<b><u>More</u></b>"},
        {"<size=25>Are you sure\nyou want to log out?</size>",
         "<span style=\"font-size:25px\">Are you sure<br/>you want to log out?</span>"},
        {"<color=red>x</color>", "<font color=\"#ff0000\">x</font>"},
        {"<img src=\"http://evil/x.png\">", "&lt;img src=&quot;http://evil/x.png&quot;&gt;"},
        {"<link=\"https://example.org/terms\">terms</link>", "<a href=\"https://example.org/terms\">terms</a>"},
        {"<link=\"javascript:alert(1)\">x</link>", "x"},
        {"<b>unclosed", "<b>unclosed</b>"},
        {"stray </u> close", "stray &lt;/u&gt; close"},
        {"<color=#12345G>bad</color>", "bad"},
    };
    for (auto& c : cases)
        EXPECT_EQ(MarkupToStyled(c.markup), c.styled) << c.markup;
    EXPECT_EQ(MarkupToPlain("<b><u>More</u></b>"), "More");
    // A name goes through MarkupLiteral before it is joined into markup, so its own tags show as
    // text while the outer ones still work.
    std::string name = MarkupLiteral("<b>Ann</b>");
    EXPECT_EQ(MarkupToStyled("<b>" + name + "</b> has won"), "<b>&lt;b&gt;Ann&lt;/b&gt;</b> has won");
}

} // namespace
} // namespace Vantoro
