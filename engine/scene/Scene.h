#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The tree of scene objects and the lifecycle bookkeeping that drives their components.
// The frame loop (zv::Runtime) calls runStarts(), runUpdates() and endFrame() once per frame;
// tests without a runtime may call them directly.
class Scene {
public:
    // Builds a whole scene below root(); see registerScene.
    using Builder = std::function<void(Scene&)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The invisible root every object hangs below. It is never destroyed.
    GameObject& root() { return *m_root; }
    // Creates a top-level object (the last child of the root).
    GameObject& create(std::string name) { return m_root->createChild(std::move(name)); }

    // See zv::destroy.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Destroys every object below the root.
    void destroyAll();

    // --- frame phases ---
    // start() of every component waiting for its first start (components created by these
    // start() calls are started in the same phase).
    void runStarts();
    // update() of every started component whose object is active in the hierarchy.
    void runUpdates();
    // Resumes every routine whose wait is over; `frameTime` counts towards seconds waits.
    // Routines started during this frame are first resumed in the next one.
    void runRoutines(double frameTime);
    // Frees the objects and components destroyed since the last call, and ends the frame.
    void endFrame();
    // Number of frames ended so far.
    std::uint64_t frameIndex() const { return m_frameIndex; }
    // Number of routine phases begun so far.
    std::uint64_t routinePass() const { return m_routinePass; }
    // Routines that have not ended yet, over all components.
    std::size_t routineCount() const;
    // Some component of an object active in the hierarchy is in motion (Component::inMotion).
    bool anyInMotion() const;
    std::size_t pendingFreeCount() const {
        return m_graveyard.size() + m_componentGraveyard.size();
    }

    // While a build scope is open, components added anywhere get no awake()/onEnable() yet; when
    // the outermost scope closes they get them in the order they were added. Templates and scene
    // loading open one, so hooks see a fully built and wired subtree.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : m_scene(scene) { ++m_scene.m_buildDepth; }
        ~BuildScope() { m_scene.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& m_scene;
    };
    bool building() const { return m_buildDepth > 0; }

    // --- faults ---
    // What ended by an exception, logged as it happened: a start hook (awake, onEnable, start:
    // the app may be half started) or a routine (its work is left undone). Hooks of every frame
    // (update) are not counted: they are logged and run again next frame.
    struct Fault {
        enum Kind { Start, Routine } kind;
        std::string message;
    };
    const std::vector<Fault>& faults() const { return m_faults; }
    void reportFault(Fault::Kind kind, std::string message) {
        m_faults.push_back({kind, std::move(message)});
    }

    // --- scenes by name ---
    void registerScene(std::string name, Builder builder);
    // Destroys every object of the current scene, then builds the named one (inside a build
    // scope). An unknown name is logged and changes nothing; returns whether the scene loaded.
    bool loadScene(std::string_view name);
    const std::string& sceneName() const { return m_sceneName; }

private:
    friend class GameObject;
    friend class Component;

    void endBuild();
    void activate(Component& component);
    void deactivate(Component& component);
    void propagateActive(GameObject& object, bool active);
    void componentAdded(Component& component);
    void addRoutineHost(Component& component) { m_routineHosts.emplace_back(component); }

    std::unique_ptr<GameObject> m_root;
    std::vector<Fault> m_faults;
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Ref<Component>> m_updateList;
    std::vector<Ref<Component>> m_buildQueue;
    std::vector<Ref<Component>> m_routineHosts;
    std::vector<std::unique_ptr<GameObject>> m_graveyard;
    std::vector<std::unique_ptr<Component>> m_componentGraveyard;
    std::map<std::string, Builder, std::less<>> m_scenes;
    std::string m_sceneName;
    int m_buildDepth = 0;
    std::uint64_t m_frameIndex = 0;
    std::uint64_t m_routinePass = 0;
};

} // namespace zv
