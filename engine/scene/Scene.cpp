#include "engine/scene/Scene.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace zv {

namespace {

void collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.children()) {
        collectSubtree(*child, out);
    }
}

// Runs one lifecycle hook. An exception escaping it is logged with the hook and the object's
// path, and the frame goes on: one faulty component must not take the app down.
// A start hook (awake, onEnable, start) that throws is also kept as a fault of the scene.
template <class F>
void guarded(Component& c, const char* hook, F&& call) noexcept {
    std::string message;
    try {
        call();
        return;
    } catch (const std::exception& e) {
        message = std::string("Exception in ") + hook + " of a component on \"" +
                  c.gameObject().path() + "\": " + e.what();
    } catch (...) {
        message = std::string("Exception in ") + hook + " of a component on \"" +
                  c.gameObject().path() + "\"";
    }
    Log::error(message);
    const std::string_view name = hook;
    if (name == "awake" || name == "onEnable" || name == "start") {
        c.gameObject().scene().reportFault(Scene::Fault::Start, std::move(message));
    }
}

// Upper bound of start phases run within one frame when start() keeps creating components that
// need a start of their own; the rest waits for the next frame instead of spinning forever.
constexpr int kMaxStartRounds = 16;

} // namespace

Scene::Scene() : m_root(std::make_unique<GameObject>(*this, std::string())) {}

Scene::~Scene() {
    destroyAll();
    endFrame();
    m_pendingStarts.clear();
    m_updateList.clear();
    m_buildQueue.clear();
    m_routineHosts.clear();
    m_root.reset();
}

void Scene::componentAdded(Component& c) {
    GameObject& o = c.gameObject();
    if (o.isDestroyed()) {
        // Added to an object on its way out: it never lives.
        c.m_destroyed = true;
        return;
    }
    if (building()) {
        c.m_buildPending = true;
        m_buildQueue.emplace_back(c);
        return;
    }
    if (o.activeInHierarchy()) {
        activate(c);
    }
}

void Scene::endBuild() {
    if (--m_buildDepth > 0) {
        return;
    }
    std::vector<Ref<Component>> queue = std::move(m_buildQueue);
    m_buildQueue.clear();
    for (const auto& ref : queue) {
        Component* c = ref.get();
        if (c == nullptr) {
            continue;
        }
        c->m_buildPending = false;
        if (!c->m_destroyed && c->gameObject().activeInHierarchy()) {
            activate(*c);
        }
    }
}

void Scene::activate(Component& c) {
    if (c.m_buildPending || c.m_destroyed) {
        return;
    }
    Ref<Component> keep(c);
    if (!c.m_awoken) {
        c.m_awoken = true;
        guarded(c, "awake", [&] { c.awake(); });
        if (!keep || c.m_destroyed) {
            return;
        }
        if (!c.gameObject().activeInHierarchy()) {
            c.stopAllRoutines(); // deactivated during awake(): routines end as with onDisable
            return;
        }
    }
    if (!c.m_enabled) {
        c.m_enabled = true;
        guarded(c, "onEnable", [&] { c.onEnable(); });
    }
    if (keep && !c.m_destroyed && !c.m_started && !c.m_pendingStart) {
        c.m_pendingStart = true;
        m_pendingStarts.push_back(keep);
    }
}

void Scene::deactivate(Component& c) {
    if (c.m_enabled) {
        c.m_enabled = false;
        guarded(c, "onDisable", [&] { c.onDisable(); });
        // Routines end with their host's activity.
        c.stopAllRoutines();
    }
}

void Scene::propagateActive(GameObject& object, bool active) {
    std::vector<Ref<Component>> comps;
    comps.reserve(object.m_components.size());
    for (const auto& c : object.m_components) {
        comps.emplace_back(c.get());
    }
    for (const auto& ref : comps) {
        Component* c = ref.get();
        if (c == nullptr || c->m_destroyed) {
            continue;
        }
        if (active) {
            if (c->gameObject().activeInHierarchy()) {
                activate(*c);
            }
        } else {
            deactivate(*c);
        }
    }
    std::vector<ObjectRef> kids;
    kids.reserve(object.m_children.size());
    for (const auto& ch : object.m_children) {
        kids.emplace_back(ch.get());
    }
    for (const auto& ref : kids) {
        GameObject* ch = ref.get();
        if (ch != nullptr && !ch->isDestroyed() && ch->activeSelf() && ch->m_parent == &object) {
            propagateActive(*ch, active);
        }
    }
}

void Scene::destroy(GameObject& object) {
    if (object.m_destroyed) {
        return;
    }
    assert(&object != m_root.get() && "the scene root cannot be destroyed");
    if (&object == m_root.get()) {
        return;
    }
    std::vector<GameObject*> objects;
    collectSubtree(object, objects);
    std::vector<Component*> comps;
    for (GameObject* o : objects) {
        o->m_destroyed = true;
        for (const auto& c : o->m_components) {
            c->m_destroyed = true;
            comps.push_back(c.get());
        }
    }
    // Out of the parent at once; kept in memory until the end of the frame.
    GameObject* parent = object.m_parent;
    m_graveyard.push_back(parent->takeChild(object));
    object.m_parent = nullptr;

    for (Component* c : comps) {
        deactivate(*c);
    }
    for (Component* c : comps) {
        if (c->m_awoken) {
            guarded(*c, "onDestroy", [&] { c->onDestroy(); });
        }
    }
    for (Component* c : comps) {
        c->markDead();
    }
    for (GameObject* o : objects) {
        o->markDead();
    }
}

void Scene::destroy(Component& component) {
    if (component.m_destroyed) {
        return;
    }
    component.m_destroyed = true;
    m_componentGraveyard.push_back(component.gameObject().takeComponent(component));
    deactivate(component);
    if (component.m_awoken) {
        guarded(component, "onDestroy", [&] { component.onDestroy(); });
    }
    component.markDead();
}

void Scene::destroyAll() {
    for (GameObject* child : m_root->children()) {
        destroy(*child);
    }
}

void Scene::runStarts() {
    for (int round = 0; round < kMaxStartRounds && !m_pendingStarts.empty(); ++round) {
        std::vector<Ref<Component>> batch = std::move(m_pendingStarts);
        m_pendingStarts.clear();
        for (const auto& ref : batch) {
            Component* c = ref.get();
            if (c == nullptr) {
                continue;
            }
            c->m_pendingStart = false;
            if (c->m_destroyed || c->m_started || !c->m_enabled) {
                // An inactive component is queued again when it is next enabled.
                continue;
            }
            c->m_started = true;
            m_updateList.push_back(ref);
            guarded(*c, "start", [&] { c->start(); });
        }
    }
}

void Scene::runUpdates() {
    // Components started during this phase join next frame; indices stay valid while the list
    // grows.
    const std::size_t n = m_updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_updateList[i].get();
        if (c != nullptr && !c->m_destroyed && c->m_enabled) {
            guarded(*c, "update", [&] { c->update(); });
        }
    }
    std::erase_if(m_updateList, [](const Ref<Component>& r) { return !r || r->m_destroyed; });
}

void Scene::runRoutines(double frameTime) {
    const std::uint64_t pass = ++m_routinePass;
    const std::size_t n = m_routineHosts.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_routineHosts[i].get();
        if (c != nullptr && !c->m_destroyed && c->m_enabled) {
            c->resumeRoutines(pass, frameTime);
        }
    }
    std::erase_if(m_routineHosts, [](const Ref<Component>& r) {
        Component* c = r.get();
        if (c == nullptr) {
            return true;
        }
        if (c->m_routines.empty()) {
            c->m_routineHost = false;
            return true;
        }
        return false;
    });
}

std::size_t Scene::routineCount() const {
    std::size_t n = 0;
    for (const auto& r : m_routineHosts) {
        if (const Component* c = r.get()) {
            n += c->routineCount();
        }
    }
    return n;
}

bool Scene::anyInMotion() const {
    // A local class may use what the member function may: the objects' private lists.
    struct Walk {
        static bool below(const GameObject& object) {
            if (!object.activeSelf()) {
                return false;
            }
            for (const auto& c : object.m_components) {
                if (c->inMotion()) {
                    return true;
                }
            }
            for (const auto& child : object.m_children) {
                if (below(*child)) {
                    return true;
                }
            }
            return false;
        }
    };
    return Walk::below(*m_root);
}

void Scene::endFrame() {
    ++m_frameIndex;
    // Destructors may destroy further objects; keep going until nothing is left.
    for (int round = 0; round < 64 && (!m_graveyard.empty() || !m_componentGraveyard.empty());
         ++round) {
        auto objects = std::move(m_graveyard);
        auto comps = std::move(m_componentGraveyard);
        m_graveyard.clear();
        m_componentGraveyard.clear();
        comps.clear();
        objects.clear();
    }
}

void Scene::registerScene(std::string name, Builder builder) {
    m_scenes[std::move(name)] = std::move(builder);
}

bool Scene::loadScene(std::string_view name) {
    auto it = m_scenes.find(name);
    if (it == m_scenes.end()) {
        Log::error("Scene \"" + std::string(name) + "\" is not registered; nothing loaded");
        return false;
    }
    Builder builder = it->second; // a copy: the builder may register scenes itself
    destroyAll();
    m_sceneName = std::string(name);
    BuildScope scope(*this);
    builder(*this);
    return true;
}

} // namespace zv
