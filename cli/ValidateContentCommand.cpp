#include "cli/ToolCommands.h"

#include "content/ContentFeed.h"
#include "content/ContentValidator.h"
#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"
#include "stats/ZVFormat.h"

#include <cstdio>
#include <filesystem>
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

// zorvik --validate-content FILE... [--strict]: one line per problem on standard output
// ("FILE: place: problem"), one per warning ("FILE: warning: place: message"), a summary per
// file on standard error; exit status 0 when no file has problems (warnings alone pass, unless
// --strict), 1 when a file has problems, 2 when a file cannot be read.
int runValidateContentCommand(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    bool strict = false;
    for (const std::string& arg : args) {
        if (arg == "--strict") {
            strict = true;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.empty()) {
        std::fprintf(stderr, "usage: zorvik --validate-content FILE... [--strict]\n");
        return kUsageError;
    }
    int status = kClean;
    for (const std::string& path : paths) {
        const std::string shown = zv::Log::printable(path);
        zv::Result<std::string> read = readWholeFile(path);
        if (!read) {
            std::fprintf(stderr, "zorvik --validate-content: cannot read %s (%s)\n", shown.c_str(),
                         read.error().c_str());
            status = kUsageError;
            continue;
        }
        const std::string& json = read.value();
        ContentValidator validator({&ZVFormat::ReadFloat, &ZVFormat::ReadInt});
        // Relative picture links resolve against the document's own folder, as when the folder
        // is served.
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
        if (!ec) {
            validator.setContentBaseUrl(zv::InstallLayout::fileUrl(absolute.parent_path()));
        }
        std::vector<ContentProblem> problems = validator.validate(json, path);
        size_t warnings = 0;
        for (const ContentProblem& p : problems) {
            warnings += p.warning ? 1 : 0;
            std::printf("%s: %s%s\n", shown.c_str(), p.warning ? "warning: " : "",
                        zv::Log::printable(p.line()).c_str());
        }
        const size_t errors = problems.size() - warnings;
        if (problems.empty()) {
            std::fprintf(stderr, "%s: no problems\n", shown.c_str());
        } else {
            std::fprintf(stderr, "%s: %zu problem%s, %zu warning%s\n", shown.c_str(), errors,
                         errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
        }
        if ((errors > 0 || (strict && warnings > 0)) && status == kClean) {
            status = kProblems;
        }
    }
    return status;
}

} // namespace zorvik
