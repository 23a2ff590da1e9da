#pragma once

#include "engine/assets/Picture.h"
#include "engine/platform/Result.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zv {

class Component;

// The outcome of a sprite load.
struct AssetLoad {
    std::string address;
    bool succeeded = false;
    std::shared_ptr<const Picture> picture; // set when succeeded
    std::string error;                      // set when not
};

// Loads sprites by address ("Weapons/AK.png") from the asset folder. The result always comes
// through the callback on a later frame (from pump(), called by the frame loop), never inside
// loadSprite itself. An address that is empty or absolute, holds "..", a backslash or a NUL, or
// resolves (through links) outside the asset folder fails without anything outside the folder
// being opened. Decoded pictures are shared between loads of the same address while in use.
class AssetLoader {
public:
    using Callback = std::function<void(const AssetLoad&)>;

    explicit AssetLoader(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_folder; }

    void loadSprite(std::string address, Callback callback);
    // The same, but the callback is dropped when `owner` has been destroyed by then.
    void loadSprite(std::string address, Component& owner, Callback callback);

    // Delivers the loads asked for before frame `frame`.
    void pump(std::uint64_t frame);
    // Where loadSprite reads the current frame number (the runtime sets the scene's frame
    // index); without one, the frame given to the last pump() counts.
    void setFrameClock(std::function<std::uint64_t()> clock) { m_clock = std::move(clock); }
    std::size_t pending() const { return m_queue.size(); }

    // The file an address names, or why it is refused.
    static Result<std::filesystem::path> resolve(const std::filesystem::path& folder,
                                                 const std::string& address);

private:
    struct Job {
        std::string address;
        Callback callback;
        Ref<Component> owner;
        bool hasOwner = false;
        std::uint64_t frame = 0;
    };
    AssetLoad load(const std::string& address);
    std::uint64_t now() const { return m_clock ? m_clock() : m_frame; }

    std::filesystem::path m_folder;
    std::vector<Job> m_queue;
    std::map<std::string, std::weak_ptr<const Picture>> m_cache;
    std::uint64_t m_frame = 0;
    std::function<std::uint64_t()> m_clock;
};

} // namespace zv
