#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string out;
};

Result runZorvik(const std::string& args) {
    Result r;
    std::string cmd = std::string(ZV_BINARY_DIR) + "/zorvik " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) {
        r.out.append(buf.data(), n);
    }
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(CommandLine, HelpListsEveryFlagAndVersionPrints) {
    Result help = runZorvik("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* flag :
         {"--data-dir", "--assets", "--base-url", "--beta-url", "--beta", "--headless", "--script",
          "--log-file", "--verbose", "--validate-content", "--version", "--size"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    Result version = runZorvik("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zorvik ", 0), 0u);
}

TEST(CommandLine, BadFlagsExitWithStatusTwo) {
    EXPECT_EQ(runZorvik("--no-such-flag").status, 2);
    EXPECT_EQ(runZorvik("--data-dir").status, 2);
    EXPECT_EQ(runZorvik("--size 12").status, 2);
}

} // namespace
