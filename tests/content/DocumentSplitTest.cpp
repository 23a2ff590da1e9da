/*
 * Checks how a JSON object whose members are objects or lists of objects is cut into byte ranges,
 * and that other shapes yield no split. A test passes its text through scan, which prepares the
 * buffer and calls DocumentSplit::scan, and then uses text to turn the returned ranges back into
 * the characters they cover. The ranges are offsets into the caller's string, so that string must
 * stay unchanged between the two steps.
 */
#include "content/DocumentSplit.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {
namespace {

std::optional<DocumentSplit> scan(std::string& json, std::size_t maxPieces = 1000) {
    // The spare 64 bytes leave room for a block that begins inside the text and ends past it.
    // Growing may move the characters, so this comes before data() is taken.
    json.reserve(json.size() + 64);
    return DocumentSplit::scan(json.data(), json.size(), maxPieces);
}

std::string_view text(const std::string& json, DocumentSplit::Piece piece) {
    return std::string_view(json).substr(piece.begin, piece.size());
}

// Strings full of brackets, quotes and backslashes do not cut the document, wherever they fall
// against the scan's 64-byte blocks (the filler moves them across every block edge).
TEST(DocumentSplitTest, PiecesFollowStringsAcrossBlockEdges) {
    const std::string element1 = R"({"a":"}],{[\"","b":"\\","c":[{"d":"\\\""}]})";
    const std::string element2 = R"({"e":"\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\"]}\\"})";
    const std::string object = R"({"VersionNumber":"{\"x\":[1,2]}"})";
    // Each step moves everything after the key by one byte, and 130 steps are more than two full
    // blocks.
    for (std::size_t filler = 0; filler < 130; ++filler) {
        std::string json = " {\"k" + std::string(filler, 'x') + "\":[" + element1 + " , " +
                           element2 + "],\n\"version\": " + object + ",\"empty\":[] } ";
        auto split = scan(json);
        ASSERT_TRUE(split) << json;
        const auto& members = split->members();
        ASSERT_EQ(members.size(), 3u) << json;
        EXPECT_EQ(members[0].key, "k" + std::string(filler, 'x'));
        EXPECT_TRUE(members[0].list);
        ASSERT_EQ(members[0].elementCount, 2u) << json;
        // firstElement is an index into elements(), and the spaces around the comma belong to
        // neither element.
        EXPECT_EQ(text(json, split->elements()[members[0].firstElement]), element1);
        EXPECT_EQ(text(json, split->elements()[members[0].firstElement + 1]), element2);
        EXPECT_EQ(text(json, members[0].value), "[" + element1 + " , " + element2 + "]");
        EXPECT_EQ(members[1].key, "version");
        EXPECT_FALSE(members[1].list);
        EXPECT_EQ(text(json, members[1].value), object);
        EXPECT_EQ(text(json, members[2].value), "[]");
        EXPECT_EQ(members[2].elementCount, 0u);
    }
}

// Anything but the plain shape is left to the reader of the whole document.
TEST(DocumentSplitTest, OtherShapesAreNotSplit) {
    // Some of these are valid JSON, such as a number as a member or a key with an escape, so a
    // refusal does not mean that the document is malformed.
    const std::string refused[] = {
        "",
        "  ",
        R"(["a"])",
        R"({"a":[]} x)",
        R"({"a":[]}{})",
        R"({"a":[],})",
        R"({"a":[] "b":[]})",
        R"({"a" []})",
        R"({"a":5})",
        R"({"a":"text"})",
        R"({"a":[1]})",
        R"({"a":["x"]})",
        R"({"a":[{},]})",
        R"({"a":[{} {}]})",
        R"({"a":[,{}]})",
        R"({"a":[{}})",
        R"({"a":{"b":1]})",
        R"({"a":[{"b":1]]})",
        R"({"a":[{"b":"open]})",
        R"({"a":[{"b":[{}]})",
        R"({"a\u0041":[]})",
        "{\"\xc3\xa9\":[]}",
        "{\"a\x01\":[]}",
        R"({"a":[]}")",
        R"({"a":[]})"
        "\x0c",
    };
    for (std::string json : refused) {
        EXPECT_FALSE(scan(json)) << json;
    }
    // The bound on the members and the objects of all lists together.
    std::string many = R"({"a":[{},{}],"b":[{}]})";
    // 2 members and 3 objects make 5, so a limit of 5 passes and 4 does not.
    EXPECT_TRUE(scan(many, 5));
    EXPECT_FALSE(scan(many, 4));
    std::string members = R"({"a":{},"b":{},"c":[]})";
    // A member that is an object counts once, so these reach 3 without any list element.
    EXPECT_TRUE(scan(members, 3));
    EXPECT_FALSE(scan(members, 2));
}

} // namespace
} // namespace zorvik
