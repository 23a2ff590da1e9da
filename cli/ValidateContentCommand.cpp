#include "cli/ToolCommands.h"

#include "content/ContentFeed.h"
#include "content/ContentValidator.h"
#include "stats/ZVFormat.h"

#include <cstdio>
#include <string>

namespace zorvik {

namespace {

constexpr int kClean = 0;
constexpr int kProblems = 1;
constexpr int kUsageError = 2;

bool readWholeFile(const std::string& path, std::string& out) {
    zv::Result<std::string> read = ContentFeed::readDocument(path);
    if (!read) {
        return false;
    }
    out = std::move(read).value();
    return true;
}

} // namespace

// zorvik --validate-content FILE...: one line per problem on standard output ("FILE: place:
// problem"), a summary per file on standard error; exit status 0 when every file is clean, 1
// when a file has problems, 2 when a file cannot be read.
int runValidateContentCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: zorvik --validate-content FILE...\n");
        return kUsageError;
    }
    ContentValidator validator({&ZVFormat::ReadFloat, &ZVFormat::ReadInt});
    int status = kClean;
    for (const std::string& path : args) {
        std::string json;
        if (!readWholeFile(path, json)) {
            std::fprintf(stderr, "zorvik --validate-content: cannot read %s\n", path.c_str());
            status = kUsageError;
            continue;
        }
        std::vector<ContentProblem> problems = validator.validate(json, path);
        for (const ContentProblem& p : problems) {
            std::printf("%s: %s\n", path.c_str(), p.line().c_str());
        }
        if (problems.empty()) {
            std::fprintf(stderr, "%s: no problems\n", path.c_str());
        } else {
            std::fprintf(stderr, "%s: %zu problem%s\n", path.c_str(), problems.size(),
                         problems.size() == 1 ? "" : "s");
            if (status == kClean) {
                status = kProblems;
            }
        }
    }
    return status;
}

} // namespace zorvik
