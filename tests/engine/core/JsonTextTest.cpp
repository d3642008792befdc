// Outside JSON: nesting is limited at parse time (a walk over the value recurses per level),
// and log lines carry a value only in part.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonText.h"

namespace {

using nlohmann::json;

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonText, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    struct Case {
        std::string text;
        bool reads;
        const char* why;
    };
    const Case cases[] = {
        {Nested(eng::kJsonMaxDepth), true, ""},
        {"{\"a\":" + Nested(eng::kJsonMaxDepth - 1) + "}", true, ""},
        {Nested(eng::kJsonMaxDepth + 1), false, "nested deeper than 64"},
        {"{\"a\":" + Nested(eng::kJsonMaxDepth) + "}", false, "nested deeper"},
        {std::string(1000000, '['), false, "nested deeper"},  // cut short too: the depth is what is told
        {"{\"a\": 1} x", false, "syntax error"},
        {"", false, "syntax error"},
        {"{\"a\": 1e999}", false, "number overflow"},
        {"\"" + std::string(100000, 'x'), false, "syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string why;
        auto value = eng::ParseJsonLimited(c.text, &why);
        EXPECT_EQ(value.has_value(), c.reads);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_LT(why.size(), 300u);  // the parser's quote of an endless token is cut
    }
    auto value = eng::ParseJsonLimited(Nested(3, "{\"k\": [true, null, \"\\u00e9\"]}"));
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)[0][0][0]["k"][2], "\u00e9");
    EXPECT_EQ(eng::ParseJsonLimited("[[1]]", nullptr, 1), std::nullopt);
}

TEST(JsonText, LogTextIsCutWithItsSizeAndNeverInsideACharacter) {
    EXPECT_EQ(eng::JsonForLog(json{{"a", 1}}), "{\"a\":1}");
    const std::string cut = eng::JsonForLog(json(std::string(100000, 'x')));
    EXPECT_EQ(cut, "\"" + std::string(79, 'x') + "... (100002 bytes)");
    // "é" is two bytes; a cut falling between them moves back to before it.
    EXPECT_EQ(eng::JsonForLog(json("\u00e9\u00e9"), 4), "\"\u00e9... (6 bytes)");
    // Text that is not UTF-8 (set in code, not parsed) is shown with replacement characters.
    EXPECT_EQ(eng::JsonForLog(json("\xff")), "\"\ufffd\"");
    // The dump leaves DEL and the C1 controls as they are; the line gets them escaped.
    EXPECT_EQ(eng::JsonForLog(json{{"a\x7f\u009b", 1}}), "{\"a\\x7F\\u{009B}\":1}");
}

}  // namespace
