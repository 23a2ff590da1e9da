/*
 * Creates missing parent folders, then opens, writes and closes the file in one call, reporting a
 * failure on stderr and by a false result.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

// Writing of generated documents: whole files, bytes as given (no line-ending translation).
class DocumentFiles {
public:
    static bool write(const std::filesystem::path& path, std::string_view bytes) {
        std::error_code ec;
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path(), ec);
        }
        std::FILE* f = std::fopen(path.string().c_str(), "wb");
        if (!f) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            return false;
        }
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // Closing comes first in the expression, so the handle is released even after a short
        // write, and buffered bytes that fail on closing count too.
        ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        }
        return ok;
    }
};

} // namespace zorvik
