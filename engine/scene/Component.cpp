/*
 * Runs the routines hosted by a component, from start to removal. Entries live in m_routines and
 * are addressed by id, because resuming user code can grow the vector or stop entries. Stopping
 * marks an entry; its routine is released at once when it is not executing, otherwise by
 * runRoutine when control returns. m_routineDepth counts user code in progress, and
 * compactRoutines erases nothing until it is back to zero. Handles pair a host reference with an
 * id and go through the same lookups.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace zv {

RoutineHandle::RoutineHandle(Component& host, std::uint64_t id) : m_host(host), m_id(id) {}

bool RoutineHandle::running() const {
    Component* c = m_host.get();
    return c != nullptr && c->hasRoutine(m_id);
}

void RoutineHandle::stop() const {
    if (Component* c = m_host.get()) {
        c->stopRoutineById(m_id);
    }
}

Component::~Component() {
    for (auto& e : m_routines) {
        if (!e.routine.running()) {
            e.routine.reset();
        }
    }
}

Scene& Component::scene() const {
    return m_gameObject->scene();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    // Enabled, or inside awake() on an object active in the hierarchy.
    const bool canHost =
        !m_destroyed && (m_enabled || (m_awoken && m_gameObject->activeInHierarchy()));
    if (!canHost) {
        Log::warning("A routine was not started: its host on \"" +
                     (m_gameObject ? m_gameObject->path() : std::string()) + "\" is not active");
        return {};
    }
    const std::uint64_t id = m_nextRoutineId++;
    // Stamping the current pass makes resumeRoutines skip the entry during that same pass, so a
    // fresh routine is not resumed twice in it.
    m_routines.push_back(RoutineEntry{id, scene().routinePass(), false, std::move(routine)});
    if (!m_routineHost) {
        m_routineHost = true;
        scene().addRoutineHost(*this);
    }
    // The first run may finish the routine, so the returned handle can already report false from
    // running().
    RoutineHandle handle(*this, id);
    runRoutine(m_routines.size() - 1);
    compactRoutines();
    return handle;
}

// Tries the remembered position first, then searches by id. The pointer holds only until
// m_routines next grows or is compacted.
Component::RoutineEntry* Component::findRoutine(std::uint64_t id, std::size_t hint) {
    if (hint < m_routines.size() && m_routines[hint].id == id) {
        return &m_routines[hint];
    }
    for (auto& e : m_routines) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

void Component::runRoutine(std::size_t index) {
    // The vector may grow while the routine runs (it may start others); re-find by id after.
    const std::uint64_t id = m_routines[index].id;
    // While the depth is above zero, stop calls made by the routine leave the vector's positions
    // alone.
    ++m_routineDepth;
    m_routines[index].routine.resume();
    --m_routineDepth;
    if (RoutineEntry* entry = findRoutine(id, index)) {
        if (entry->routine.threw()) {
            scene().reportFault(Scene::Fault::Routine, entry->routine.exception() + " (on \"" +
                                                           m_gameObject->path() + "\")");
        }
        if (entry->routine.done()) {
            entry->stopped = true;
        }
        // Covers both a finished routine and one stopped from inside its own run, which could not
        // be released while executing.
        if (entry->stopped) {
            entry->routine.reset();
        }
    }
}

void Component::resumeRoutines(std::uint64_t pass, double frameTime) {
    // The count is taken up front, so routines started during this loop wait for a later pass.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n && i < m_routines.size(); ++i) {
        RoutineEntry& e = m_routines[i];
        if (e.stopped || e.startedPass == pass || e.routine.running()) {
            continue;
        }
        // A wait condition is user code: it may start or stop routines (no compaction
        // meanwhile, so the positions hold) or take this host down.
        const std::uint64_t id = e.id;
        ++m_routineDepth;
        const bool ready = e.routine.readyAfter(frameTime);
        --m_routineDepth;
        // The condition may have grown the vector, leaving `e` dangling, so the entry is looked up
        // again.
        RoutineEntry* entry = findRoutine(id, i);
        if (entry != nullptr && entry->routine.conditionFailed()) {
            scene().reportFault(Scene::Fault::Routine, entry->routine.exception() + " (on \"" +
                                                           m_gameObject->path() + "\")");
            entry->stopped = true;
        }
        if (entry != nullptr && entry->stopped) {
            entry->routine.reset();
        } else if (entry != nullptr && ready) {
            runRoutine(i);
        }
        // Enabled, or inside awake() on an object active in the hierarchy.
        const bool canHost =
            !m_destroyed && (m_enabled || (m_awoken && m_gameObject->activeInHierarchy()));
        if (!canHost) {
            break; // the routine took its own host down; the rest were stopped with it
        }
    }
    compactRoutines();
}

void Component::stopRoutineById(std::uint64_t id) {
    for (auto& e : m_routines) {
        if (e.id == id && !e.stopped) {
            e.stopped = true;
            if (!e.routine.running()) {
                e.routine.reset();
            }
        }
    }
    compactRoutines();
}

void Component::stopAllRoutines() {
    for (auto& e : m_routines) {
        e.stopped = true;
        if (!e.routine.running()) {
            e.routine.reset();
        }
    }
    compactRoutines();
}

// A stopped entry counts as gone even while it still waits in the vector for compaction.
bool Component::hasRoutine(std::uint64_t id) const {
    return std::any_of(m_routines.begin(), m_routines.end(),
                       [&](const RoutineEntry& e) { return e.id == id && !e.stopped; });
}

std::size_t Component::routineCount() const {
    return static_cast<std::size_t>(std::count_if(
        m_routines.begin(), m_routines.end(), [](const RoutineEntry& e) { return !e.stopped; }));
}

void Component::compactRoutines() {
    // A nested call returns here; the outer resumeRoutines or startRoutine compacts once the depth
    // is zero.
    if (m_routineDepth > 0) {
        return;
    }
    std::erase_if(m_routines,
                  [](const RoutineEntry& e) { return e.stopped && !e.routine.running(); });
}

} // namespace zv
