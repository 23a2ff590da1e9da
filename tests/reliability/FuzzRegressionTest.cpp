// Inputs the fuzz targets found crashes with, reduced to what shows the fault. Each is also in
// the target's seed corpus, so the corpus replay runs it under the sanitizers.
#include "content/ContentFeed.h"
#include "engine/assets/Picture.h"
#include "stats/ZVFormat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// An unknown key with an escape is decoded into the reader's scratch buffer; decoding the
// malformed string value after it grew that buffer, and the refusal message then read the key
// from the freed storage (found by fuzz_version).
TEST(FuzzRegression, UnknownEscapedKeyNamedInTheRefusalOfItsValue) {
    const std::string key = "an unknown key with an escape \\u0041";
    const std::string document =
        "{\"" + key + "\":\"\\u0041" + std::string(100, 'x') + "\\uZZZZ\"}";
    auto version = zorvik::ContentFeed::parseVersion(document);
    ASSERT_FALSE(version.ok());
    EXPECT_NE(version.error().find("an unknown key with an escape A"), std::string::npos)
        << version.error();
    auto content = zorvik::ContentFeed::parseContent("{\"version\":" + document + "}");
    ASSERT_FALSE(content.ok());
    EXPECT_NE(content.error().find("an unknown key with an escape A"), std::string::npos)
        << content.error();
}

// The alignment of a placeholder is padded up to 1000 characters; the most negative alignment
// has no absolute value and asked for a padding of some 2^64 characters (found by fuzz_format).
TEST(FuzzRegression, PlaceholderAlignmentIsBoundedBothWays) {
    using zorvik::ZVFormat;
    for (const char* pattern : {"{0,-2147483648}", "{0,2147483647}", "{0,-99999999999}"}) {
        SCOPED_TRACE(pattern);
        const std::string out = ZVFormat::Format(pattern, {1});
        EXPECT_LE(out.size(), 1000u);
        EXPECT_NE(out.find('1'), std::string::npos);
    }
    EXPECT_EQ(ZVFormat::Format("{0,-3}|", {1}), "1  |");
    EXPECT_EQ(ZVFormat::Format("{0,3}|", {1}), "  1|");
}

// A 121-byte PNG whose bKGD chunk claims more bytes than follow: the PNG decoder took the stale
// buffer for the missing data and kept reading chunk after stale chunk for minutes (found by
// fuzz_picture). A picture whose chunks do not all lie within its bytes is now refused first.
TEST(FuzzRegression, PngEndingInsideAChunkIsRefusedAtOnce) {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/fuzz/corpus/picture/hang-chunk-past-end.png",
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bytes.size(), 121u);
    auto picture = zv::Picture::decode(bytes);
    EXPECT_FALSE(picture.ok());
    EXPECT_NE(picture.error(), "");

    // A whole picture decodes; the same cut short is refused.
    std::ifstream good(std::string(ZV_SOURCE_DIR) + "/fuzz/corpus/picture/tiny.png",
                       std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(good), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(zv::Picture::decode(whole).ok());
    EXPECT_FALSE(zv::Picture::decode(whole.substr(0, whole.size() - 20)).ok());
}

} // namespace
