#pragma once
// A scene: the root objects of one loaded level. The engine holds the loaded scene and a
// persistent scene for objects kept across loads.

#include "engine/Object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    Engine& engine() const { return _engine; }

    // A new object, active, last among its siblings (a root when parent is null).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    std::vector<GameObject*> roots() const;
    GameObject* FindRoot(std::string_view name) const;
    // "Root/Child/..." from the roots of this scene, inactive objects included.
    GameObject* Find(std::string_view path) const;
    // Depth-first over the roots in order; stops when visit returns false.
    bool Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& o) {
            for (auto* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // Active objects only, like a tag lookup in any engine.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

private:
    friend class GameObject;
    friend class Engine;
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);

    Engine& _engine;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
