#include "cli/ToolCommands.h"

#include "content/ContentFeed.h"
#include "content/ContentValidator.h"
#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"
#include "stats/ZVFormat.h"

#include <cstdio>
#include <string>

namespace zorvik {

namespace {

constexpr int kClean = 0;
constexpr int kProblems = 1;
constexpr int kUsageError = 2;

// A regular file within the app's size limit for documents.
zv::Result<std::string> readWholeFile(const std::string& path) {
    return ContentFeed::readDocument(path, ContentFeed::kMaxDocumentSize);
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
        zv::Result<std::string> read = readWholeFile(path);
        if (!read) {
            std::fprintf(stderr, "zorvik --validate-content: cannot read %s (%s)\n",
                         zv::Log::printable(path).c_str(), read.error().c_str());
            status = kUsageError;
            continue;
        }
        const std::string& json = read.value();
        std::vector<ContentProblem> problems = validator.validate(json, path);
        // Problems quote the document's keys and texts: one line each, whatever they hold.
        for (const ContentProblem& p : problems) {
            std::printf("%s: %s\n", path.c_str(), zv::Log::printable(p.line()).c_str());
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
