#pragma once

#include "engine/assets/Picture.h"
#include "engine/platform/Result.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zv {

// Decodes pictures on a few worker threads, so that many pictures arriving at once do not hold
// up a frame. A decode hands back a Task at once; the frame loop polls it (done(), checked once a
// frame from a routine, or wait()) and takes the outcome on the main thread, where it is applied:
//
//   auto task = rt.pictures().decode(std::move(bytes));
//   const zv::PictureDecoder::Task* decoding = task.get(); // the routine keeps `task`
//   co_await zv::until([decoding] { return decoding->done(); });
//   zv::Result<zv::Picture> picture = task->take();
//
// Only SDL surfaces are made on the workers (textures are made by the renderer, on the render
// thread). A task is shared between its asker and the worker: an asker that goes away meanwhile
// just drops it, and the worker's outcome is freed with the last holder. Every piece of state
// that both sides reach is behind a mutex. Destroying the decoder ends the workers after the
// decode each one is on; tasks still queued then end with a failure.
//
// share() turns a decoded picture into the shared one a display holds, whose pixels go back on a
// worker too: a page closing with fifty pictures on it would otherwise free them all inside one
// frame (giving a few megabytes back to the system takes milliseconds).
class PictureDecoder : public std::enable_shared_from_this<PictureDecoder> {
public:
    class Task {
    public:
        // Whether the outcome is there.
        bool done() const;
        // Blocks until done.
        void wait() const;
        // The outcome, once: the picture, or why there is none. Only when done().
        Result<Picture> take();

    private:
        friend class PictureDecoder;
        void finish(Result<Picture> outcome);

        // Set before the task is queued; only the worker reads them afterwards.
        std::string m_bytes;
        std::filesystem::path m_file;
        std::string m_name; // how a file is named in messages
        bool m_fromFile = false;

        mutable std::mutex m_mutex;
        mutable std::condition_variable m_finished;
        std::optional<Result<Picture>> m_outcome;
        bool m_done = false;
    };

    // `threads` workers (at least one).
    explicit PictureDecoder(std::size_t threads = defaultThreads());
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Two workers, or one on a single core: pictures decode side by side with the frame loop
    // without taking the machine.
    static std::size_t defaultThreads();

    // Decodes PNG or JPEG bytes as Picture::decode does.
    std::shared_ptr<Task> decode(std::string bytes);
    // Reads `file` and decodes it; `name` names it in the messages ("Asset not found: ...").
    std::shared_ptr<Task> decodeFile(std::filesystem::path file, std::string name);

    // The picture, shared; once its last holder lets go it is freed on a worker (in place when
    // the decoder is not owned by a shared_ptr or is already stopping).
    std::shared_ptr<const Picture> share(Picture picture);

    std::size_t threads() const { return m_threads.size(); }

private:
    struct FreeOnWorker {
        std::weak_ptr<PictureDecoder> decoder;
        void operator()(const Picture* picture) const;
    };
    void dispose(const Picture* picture);

    void submit(std::shared_ptr<Task> task);
    void work();
    static Result<Picture> run(Task& task);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Task>> m_queue;
    std::vector<const Picture*> m_disposals;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace zv
