/*
 * Checks that text holding exactly one JSON array of records is read into a typed list, and that
 * anything else comes back as an error with a message. The tables of cases run through
 * JsonHelper::getJsonArray and, for comparison, through ContentFeed::parseArray, so both readers
 * must accept and refuse the same texts. A last test covers the optional size limit.
 */
#include "content/JsonHelper.h"
#include "content/ContentFeed.h"
#include "content/Guide.h"
#include "content/Weapon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using testing::HasSubstr;

std::vector<std::string> titles(const std::vector<Guide>& guides) {
    std::vector<std::string> out;
    for (const Guide& g : guides) {
        out.push_back(g.Title.str());
    }
    return out;
}

TEST(JsonHelperTest, ReadsOneArrayOfRecords) {
    auto empty = JsonHelper::getJsonList<Guide>("[]");
    ASSERT_TRUE(empty.ok()) << empty.error();
    EXPECT_TRUE(empty.value().empty());

    struct Case {
        std::string json;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {" \n[ ]\t\r\n", {}},
        {R"([{"Title":"a"},{"Title":"b","Unknown":{"x":[1,2]}}])", {"a", "b"}},
        // Brackets, braces and escaped quotes inside texts are text.
        {R"([{"Title":"] } \" , \"array\": [ \\"}])", {"] } \" , \"array\": [ \\"}},
        {R"([{"Title":"caf\u00e9"}])", {"caf\xc3\xa9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto guides = JsonHelper::getJsonArray<Guide>(c.json);
        ASSERT_TRUE(guides.ok()) << guides.error();
        EXPECT_EQ(titles(guides.value()), c.titles);
        // Comparing whole records also covers the fields other than the title.
        EXPECT_EQ(guides.value(), ContentFeed::parseArray<Guide>(c.json).value());
    }
}

// Whatever is not exactly one array of records is refused with a message, also where the
// wrapping would have read it as more keys of the wrapper object.
TEST(JsonHelperTest, RefusesWhatIsNotOneArrayOfRecords) {
    struct Case {
        std::string json;
        // An empty message matches any error text, so such a case only requires a refusal that
        // says something.
        std::string message; // part of the refusal
    };
    // The wrapping puts the text behind an "array" key. For [], "other": 1 that gives the
    // well-formed object {"array": [], "other": 1}, so a successful parse alone does not prove
    // that the input was one array.
    const std::vector<Case> cases = {
        {"", ""},
        {"   ", ""},
        {"{}", "expected an array"},
        {R"({"array":[]})", "expected an array"},
        {R"("[]")", "expected an array"},
        {"5", "expected an array"},
        {"null", "expected an array"},
        {"[", ""},
        {"[]]", ""},
        {"[] x", ""},
        {"[{\"Title\":\"a\"}", ""},
        {R"([{"Title":5}])", "array[0].Title: expected a string"},
        {R"([{"Title":"a"},{"Title":null}])", "array[1].Title: expected a string"},
        {R"([{"Title":"a"}, "b"])", "array[1]: expected an object"},
        {R"([{"Title":"a"}], "array": [{"Title":"b"}])", "after the end of the array"},
        {R"([], "other": 1)", "after the end of the array"},
        {R"([{"Title":"]"}], "x": {"y": "["})", "after the end of the array"},
        {R"([]} , {"array": [])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto guides = JsonHelper::getJsonArray<Guide>(c.json);
        // value() is reached only when the assertion fails, which is when a list was read after
        // all.
        ASSERT_FALSE(guides.ok()) << testing::PrintToString(titles(guides.value()));
        EXPECT_FALSE(guides.error().empty());
        EXPECT_THAT(guides.error(), HasSubstr(c.message));
        EXPECT_FALSE(ContentFeed::parseArray<Guide>(c.json).ok()) << "the bare reader agrees";
    }
}

TEST(JsonHelperTest, DocumentsOverTheSizeLimitAreRefusedUnread) {
    const std::string json = R"([{"WeaponTag":"a"}])";
    // The limit is inclusive: a text of exactly that many bytes is read, and a limit one byte
    // lower refuses it.
    EXPECT_TRUE(JsonHelper::getJsonArray<Weapon>(json, json.size()).ok());
    auto refused = JsonHelper::getJsonArray<Weapon>(json, json.size() - 1);
    ASSERT_FALSE(refused.ok());
    EXPECT_THAT(refused.error(), HasSubstr("larger than the limit"));
}

} // namespace
} // namespace zorvik
