// Asset addresses from content ("Weapons/" + tag + ".png"): whatever the address, a resolved file
// lies inside the asset folder. The folder holds a picture, a subfolder and a link leading out.
#include "engine/assets/AssetLoader.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path root;   // holds assets/ and outside.png
    fs::path assets; // canonical
};

const Folders& folders() {
    static const Folders f = [] {
        // mkdtemp replaces the X characters in place, so the name must be a writable string and
        // holds the real path afterwards.
        std::string name = (fs::temp_directory_path() / "zv-fuzz-assets-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        Folders made{fs::path(name), fs::path(name) / "assets"};
        fs::create_directories(made.assets / "Weapons");
        std::ofstream(made.root / "outside.png") << "x";
        std::ofstream(made.assets / "Weapons" / "AK.png") << "x";
        // Both links lead out without any "..": Out.png points at a file beside the asset folder,
        // and Up/outside.png reaches the same file through a linked directory.
        fs::create_symlink(made.root / "outside.png", made.assets / "Weapons" / "Out.png");
        fs::create_directory_symlink(made.root, made.assets / "Up");
        // Resolved only once the folder exists, since canonical fails on a missing path. inside()
        // needs this form: a temporary folder reached through a link would otherwise never match.
        made.assets = fs::canonical(made.assets);
        return made;
    }();
    return f;
}

// Follows links first, then compares whole path components, so /t/assets2/x is not inside
// /t/assets. The folder must already be canonical; a path that cannot be resolved counts as
// outside.
bool inside(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) {
        return false;
    }
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    return f == folder.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::quietLog();
    const std::string address(zv::fuzz::text(data, size));
    auto resolved = zv::AssetLoader::resolve(folders().assets, address);
    if (!resolved) {
        zv::fuzz::check(!resolved.error().empty(), "a refusal says why");
        return 0;
    }
    zv::fuzz::check(inside(resolved.value(), folders().assets),
                    "a resolved address stays inside the asset folder");
    // Stricter than staying inside: Weapons/../Weapons/AK.png would end in the folder, yet must be
    // refused.
    zv::fuzz::check(address.find('\0') == std::string::npos, "an address with NUL is refused");
    zv::fuzz::check(address.find("..") == std::string::npos, "an address with .. is refused");
    return 0;
}
