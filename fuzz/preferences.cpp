// The preference file (preferences.json), read from a real data folder.
#include "engine/storage/Preferences.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        std::string name =
            (std::filesystem::temp_directory_path() / "zv-fuzz-prefs-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(name);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::quietLog();
    const auto& dir = folder();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::remove(entry.path());
    }
    {
        std::ofstream out(dir / zv::Preferences::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    zv::Storage storage(dir);
    zv::Preferences prefs(storage);
    // Both kinds of read on a key that may or may not be there.
    (void)prefs.getString("CODGame", "MW");
    (void)prefs.getInt("STAT_TTK_OPTION", 0);
    if (!prefs.hasKey("CODGame") && !prefs.hasKey("STAT_TTK_OPTION")) {
        return 0;
    }
    // A file that was read stays where it was; only an unreadable one is moved aside.
    zv::fuzz::check(storage.exists(zv::Preferences::kFileName), "a readable file stays");
    return 0;
}
