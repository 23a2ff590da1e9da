#include "engine/assets/AssetLoader.h"

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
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
    m_queue.push_back(Job{std::move(address), std::move(callback), {}, false});
}

void AssetLoader::loadSprite(std::string address, Component& owner, Callback callback) {
    m_queue.push_back(Job{std::move(address), std::move(callback), Ref<Component>(owner), true});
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

void AssetLoader::pump() {
    const std::size_t due = std::min(m_due, m_queue.size());
    m_due = 0;
    std::vector<Job> ready(
        std::make_move_iterator(m_queue.begin()),
        std::make_move_iterator(m_queue.begin() + static_cast<std::ptrdiff_t>(due)));
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(due));
    for (auto& job : ready) {
        if (job.hasOwner && (!job.owner || job.owner->isDestroyed())) {
            continue;
        }
        AssetLoad result = load(job.address);
        if (!result.succeeded) {
            Log::warning(result.error);
        }
        if (!job.callback) {
            continue;
        }
        // Like a lifecycle hook: one faulty callback must not take the frame down.
        try {
            job.callback(result);
        } catch (const std::exception& e) {
            Log::error("Exception in the callback of sprite \"" + job.address + "\": " + e.what());
        } catch (...) {
            Log::error("Exception in the callback of sprite \"" + job.address + "\"");
        }
    }
    // Forget pictures nobody holds any more.
    std::erase_if(m_cache, [](const auto& kv) { return kv.second.expired(); });
}

} // namespace zv
