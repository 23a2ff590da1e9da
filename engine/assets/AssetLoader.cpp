#include "engine/assets/AssetLoader.h"

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

#include <fstream>
#include <sstream>

namespace zv {

AssetLoader::AssetLoader(std::filesystem::path folder) : m_folder(std::move(folder)) {}

Result<std::filesystem::path> AssetLoader::resolve(const std::filesystem::path& folder,
                                                   const std::string& address) {
    using R = Result<std::filesystem::path>;
    if (address.empty()) {
        return R::failure("Empty asset address");
    }
    if (address.find('\0') != std::string::npos || address.find('\\') != std::string::npos ||
        address.front() == '/' || address.find("..") != std::string::npos) {
        return R::failure("Asset address refused: \"" + address + "\"");
    }
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) {
        return R::failure("Asset folder unavailable: " + folder.string());
    }
    const auto full = std::filesystem::weakly_canonical(root / address, ec);
    if (ec) {
        return R::failure("Asset address cannot be resolved: \"" + address + "\"");
    }
    // Inside the folder: `root` is a leading part of `full`.
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end() || fullIt == full.end()) {
        return R::failure("Asset address leaves the asset folder: \"" + address + "\"");
    }
    return R::success(full);
}

void AssetLoader::loadSprite(std::string address, Callback callback) {
    m_queue.push_back(Job{std::move(address), std::move(callback), {}, false, now()});
}

void AssetLoader::loadSprite(std::string address, Component& owner, Callback callback) {
    m_queue.push_back(
        Job{std::move(address), std::move(callback), Ref<Component>(owner), true, now()});
}

AssetLoad AssetLoader::load(const std::string& address) {
    AssetLoad out;
    out.address = address;
    auto cached = m_cache.find(address);
    if (cached != m_cache.end()) {
        if (auto pic = cached->second.lock()) {
            out.succeeded = true;
            out.picture = std::move(pic);
            return out;
        }
    }
    auto path = resolve(m_folder, address);
    if (!path) {
        out.error = path.error();
        return out;
    }
    std::ifstream in(path.value(), std::ios::binary);
    if (!in) {
        out.error = "Asset not found: \"" + address + "\"";
        return out;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    auto pic = Picture::decode(std::move(ss).str());
    if (!pic) {
        out.error = "Asset \"" + address + "\": " + pic.error();
        return out;
    }
    auto shared = std::make_shared<const Picture>(std::move(pic).value());
    m_cache[address] = shared;
    out.succeeded = true;
    out.picture = std::move(shared);
    return out;
}

void AssetLoader::pump(std::uint64_t frame) {
    m_frame = frame;
    std::vector<Job> ready;
    std::vector<Job> later;
    for (auto& job : m_queue) {
        (job.frame < frame ? ready : later).push_back(std::move(job));
    }
    m_queue = std::move(later);
    for (auto& job : ready) {
        if (job.hasOwner && (!job.owner || job.owner->isDestroyed())) {
            continue;
        }
        AssetLoad result = load(job.address);
        if (!result.succeeded) {
            Log::warning(result.error);
        }
        if (job.callback) {
            job.callback(result);
        }
    }
    // Forget pictures nobody holds any more.
    std::erase_if(m_cache, [](const auto& kv) { return kv.second.expired(); });
}

} // namespace zv
