/*
 * Runs picture decodes on worker threads and frees shared pictures there too. decode and
 * decodeFile queue a Task and return it at once; a worker picks it up in work, produces the
 * outcome in run and publishes it through finish, which releases whoever waits on the task. The
 * decoder's mutex guards the queue, the disposals and the stop flag, while each task has a mutex
 * of its own for its outcome.
 */
#include "engine/assets/PictureDecoder.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>
#include <utility>

namespace zv {

bool PictureDecoder::Task::done() const {
    std::lock_guard lock(m_mutex);
    return m_done;
}

// The condition is tested under the lock before sleeping, so a task that finished earlier returns
// at once, and a spurious wake-up goes back to sleep.
void PictureDecoder::Task::wait() const {
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_done; });
}

Result<Picture> PictureDecoder::Task::take() {
    std::lock_guard lock(m_mutex);
    assert(m_done && "PictureDecoder::Task::take before the task is done");
    if (!m_outcome) {
        return Failure{"Picture already taken"};
    }
    // The outcome is moved out and cleared, so that a second take gets a failure rather than a
    // moved-from picture.
    Result<Picture> out = std::move(*m_outcome);
    m_outcome.reset();
    return out;
}

void PictureDecoder::Task::finish(Result<Picture> outcome) {
    {
        // Outcome and flag change under one lock, so whoever sees done() true also finds the
        // outcome.
        std::lock_guard lock(m_mutex);
        m_outcome.emplace(std::move(outcome));
        m_done = true;
    }
    m_finished.notify_all();
}

std::size_t PictureDecoder::defaultThreads() {
    return std::thread::hardware_concurrency() > 1 ? 2 : 1;
}

PictureDecoder::PictureDecoder(std::size_t threads) {
    const std::size_t count = std::max<std::size_t>(threads, 1);
    m_threads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_threads.emplace_back([this] { work(); });
    }
}

PictureDecoder::~PictureDecoder() {
    // Queued tasks are set aside under the lock and finished only after the workers have ended,
    // which releases anyone still waiting on them. After the joins no worker touches m_disposals,
    // so it is emptied without the lock.
    std::deque<std::shared_ptr<Task>> left;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        left.swap(m_queue);
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) {
        t.join();
    }
    for (const std::shared_ptr<Task>& task : left) {
        task->finish(Failure{"Picture decoding stopped"});
    }
    for (const Picture* picture : m_disposals) {
        delete picture;
    }
}

std::shared_ptr<const Picture> PictureDecoder::share(Picture picture) {
    // The deleter holds only a weak reference, so a picture that outlives the decoder does not
    // keep it alive. Without an owning shared_ptr the reference is empty and the picture is
    // deleted in place.
    return std::shared_ptr<const Picture>(new Picture(std::move(picture)),
                                          FreeOnWorker{weak_from_this()});
}

void PictureDecoder::FreeOnWorker::operator()(const Picture* picture) const {
    if (std::shared_ptr<PictureDecoder> owner = decoder.lock()) {
        owner->dispose(picture);
    } else {
        delete picture;
    }
}

void PictureDecoder::dispose(const Picture* picture) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_disposals.push_back(picture);
            // Null now means that the workers have taken the picture over; otherwise it is deleted
            // below, outside the lock.
            picture = nullptr;
        }
    }
    if (picture == nullptr) {
        m_wake.notify_one();
    } else {
        delete picture;
    }
}

std::shared_ptr<PictureDecoder::Task> PictureDecoder::decode(std::string bytes) {
    auto task = std::make_shared<Task>();
    task->m_bytes = std::move(bytes);
    submit(task);
    return task;
}

std::shared_ptr<PictureDecoder::Task> PictureDecoder::decodeFile(std::filesystem::path file,
                                                                 std::string name) {
    auto task = std::make_shared<Task>();
    task->m_file = std::move(file);
    task->m_name = std::move(name);
    task->m_fromFile = true;
    submit(task);
    return task;
}

void PictureDecoder::submit(std::shared_ptr<Task> task) {
    {
        std::lock_guard lock(m_mutex);
        assert(!m_stopping);
        m_queue.push_back(std::move(task));
    }
    m_wake.notify_one();
}

Result<Picture> PictureDecoder::run(Task& task) {
    if (!task.m_fromFile) {
        // Moved to a local so that the encoded bytes go when run returns, even if the asker keeps
        // the task longer.
        const std::string bytes = std::move(task.m_bytes);
        return Picture::decode(bytes);
    }
    std::ifstream in(task.m_file, std::ios::binary);
    if (!in) {
        return Failure{"Asset not found: \"" + task.m_name + "\""};
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    Result<Picture> picture = Picture::decode(std::move(ss).str());
    if (!picture) {
        return Failure{"Asset \"" + task.m_name + "\": " + picture.error()};
    }
    return picture;
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<Task> task;
        std::vector<const Picture*> disposals;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock,
                        [this] { return m_stopping || !m_queue.empty() || !m_disposals.empty(); });
            // Stopping comes before any waiting work; the destructor settles what is left.
            if (m_stopping) {
                return;
            }
            // Takes every waiting disposal but a single task, leaving further tasks to the other
            // workers. Both are handled after the lock is released, so a long decode does not
            // block submit.
            disposals.swap(m_disposals);
            if (!m_queue.empty()) {
                task = std::move(m_queue.front());
                m_queue.pop_front();
            }
        }
        for (const Picture* picture : disposals) {
            delete picture;
        }
        if (task) {
            task->finish(run(*task));
        }
    }
}

} // namespace zv
