#pragma once

#include "engine/assets/Picture.h"
#include "engine/assets/PictureDecoder.h"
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
// being opened. Decoded pictures are shared between loads of the same address while in use. A
// callback that throws is logged, and the other loads of the frame still arrive.
//
// Files are read and decoded on the picture decoder's workers from the moment a load is asked
// for, side by side with the rest of the frame (and with each other); pump() only waits for what
// is still being decoded of the loads it delivers, so the frame that delivers many sprites costs
// about the slowest of them rather than their sum, and the frame a load arrives in stays the same.
class AssetLoader {
public:
    using Callback = std::function<void(const AssetLoad&)>;

    // Decodes on `decoder`; none: on a decoder of its own with one worker.
    explicit AssetLoader(std::filesystem::path folder,
                         std::shared_ptr<PictureDecoder> decoder = nullptr);

    const std::filesystem::path& folder() const { return m_folder; }

    void loadSprite(std::string address, Callback callback);
    // The same, but the callback is dropped when `owner` has been destroyed by then.
    void loadSprite(std::string address, Component& owner, Callback callback);

    // Marks the loads asked for so far as due: called at the start of each frame.
    void beginFrame() { m_due = m_queue.size(); }
    // Delivers the loads that were due at the start of this frame; loads asked for during the
    // frame wait for the next one.
    void pump();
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
    };
    // A decode under way for an address, or why it was refused.
    struct Decoding {
        std::shared_ptr<PictureDecoder::Task> task;
        std::string error;
    };
    // Starts reading and decoding `address` unless its picture is at hand or on its way.
    void start(const std::string& address);
    AssetLoad load(const std::string& address);

    std::filesystem::path m_folder;
    std::shared_ptr<PictureDecoder> m_decoder;
    std::map<std::string, Decoding> m_decoding;
    std::vector<Job> m_queue;
    std::map<std::string, std::weak_ptr<const Picture>> m_cache;
    std::size_t m_due = 0;
};

} // namespace zv
