/*
 * Turns asset addresses into shared pictures and hands them to callbacks in the order of the
 * requests. loadSprite starts the decode at once and queues a job; pump later takes the due jobs
 * off the queue, has load fetch each picture and runs the callbacks. An address moves from
 * m_decoding, which holds a running task or an early error, to m_cache, which holds weak
 * references, so a picture lives only as long as someone outside the cache keeps it. Failures also
 * arrive through the callback, as an AssetLoad with its error set.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace zv {

AssetLoader::AssetLoader(std::filesystem::path folder, std::shared_ptr<PictureDecoder> decoder)
    : m_folder(std::move(folder)), m_decoder(std::move(decoder)) {
    // A null decoder is replaced here, so start can use m_decoder unchecked.
    if (!m_decoder) {
        m_decoder = std::make_shared<PictureDecoder>(1);
    }
}

Result<std::filesystem::path> AssetLoader::resolve(const std::filesystem::path& folder,
                                                   const std::string& address) {
    using R = Result<std::filesystem::path>;
    if (address.empty()) {
        return Failure{"Empty asset address"};
    }
    // The ".." test looks at the whole text, not at path parts, so a name such as "a..b.png" is
    // refused too.
    if (address.find('\0') != std::string::npos || address.find('\\') != std::string::npos ||
        address.front() == '/' || address.find("..") != std::string::npos) {
        return Failure{"Asset address refused: \"" + address + "\""};
    }
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) {
        return Failure{"Asset folder unavailable: " + folder.string()};
    }
    // Symbolic links are followed here, so a link that points out of the folder shows up in the
    // comparison below.
    const auto full = std::filesystem::weakly_canonical(root / address, ec);
    if (ec) {
        return Failure{"Asset address cannot be resolved: \"" + address + "\""};
    }
    // Inside the folder: `root` is a leading part of `full`.
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    // The comparison goes part by part: root /a/b accepts /a/b/c.png but not /a/bc/c.png. The
    // second test refuses the folder itself.
    if (rootEnd != root.end() || fullIt == full.end()) {
        return Failure{"Asset address leaves the asset folder: \"" + address + "\""};
    }
    return R::success(full);
}

void AssetLoader::loadSprite(std::string address, Callback callback) {
    // Must come before the push, which moves the address away.
    start(address);
    m_queue.push_back(Job{std::move(address), std::move(callback), {}, false});
}

void AssetLoader::loadSprite(std::string address, Component& owner, Callback callback) {
    start(address);
    m_queue.push_back(Job{std::move(address), std::move(callback), Ref<Component>(owner), true});
}

// Leaves either a live picture in m_cache or an entry in m_decoding, which load relies on.
// Repeated requests for one address share a single decode.
void AssetLoader::start(const std::string& address) {
    if (m_decoding.count(address) != 0) {
        return;
    }
    auto cached = m_cache.find(address);
    if (cached != m_cache.end() && !cached->second.expired()) {
        return;
    }
    auto path = resolve(m_folder, address);
    if (!path) {
        // A null task marks a refused address; load reports the stored error.
        m_decoding[address] = Decoding{nullptr, path.error()};
        return;
    }
    m_decoding[address] = Decoding{m_decoder->decodeFile(std::move(path).value(), address), {}};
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
    // The picture was at hand when the load was asked for and has been let go since.
    start(address);
    Decoding decoding = std::move(m_decoding.at(address));
    // With the entry gone, a later request after a failure tries again.
    m_decoding.erase(address);
    if (!decoding.task) {
        out.error = std::move(decoding.error);
        return out;
    }
    // Blocks the caller of pump until the decode ends.
    decoding.task->wait();
    Result<Picture> pic = decoding.task->take();
    if (!pic) {
        out.error = pic.error();
        return out;
    }
    auto shared = std::make_shared<const Picture>(std::move(pic).value());
    m_cache[address] = shared;
    out.succeeded = true;
    out.picture = std::move(shared);
    return out;
}

void AssetLoader::pump() {
    // With m_due 3 and five jobs queued, the first three run and two stay.
    const std::size_t due = std::min(m_due, m_queue.size());
    m_due = 0;
    // Jobs leave the queue before any callback runs, so a callback may call loadSprite; its job
    // waits for a later pump.
    std::vector<Job> ready(
        std::make_move_iterator(m_queue.begin()),
        std::make_move_iterator(m_queue.begin() + static_cast<std::ptrdiff_t>(due)));
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(due));
    for (auto& job : ready) {
        // hasOwner tells a job that never had an owner from one whose owner is gone; only the
        // latter is dropped.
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
    // Forget pictures nobody holds any more, and decodes no load waits for (their owners
    // went away); a decode still running finishes on its worker and is freed there.
    std::erase_if(m_cache, [](const auto& kv) { return kv.second.expired(); });
    std::erase_if(m_decoding, [this](const auto& kv) {
        return std::none_of(m_queue.begin(), m_queue.end(),
                            [&](const Job& job) { return job.address == kv.first; });
    });
}

} // namespace zv
