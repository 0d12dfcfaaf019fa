/*
 * Keeps the root objects of a scene, which own everything below them, and creates, finds and hands
 * over objects. Lookups by path start from a root's name, while tag lookups go through Walk and
 * visit active objects only. ReleaseRoot and AdoptRoot pass ownership of a whole tree from one
 * scene to another.
 */
#include "engine/Scene.hpp"

#include "engine/Engine.hpp"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

Scene::~Scene() { _roots.clear(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    // A child belongs to its parent's scene, even when another scene is asked to create it.
    std::unique_ptr<GameObject> owned(new GameObject(parent ? parent->scene() : *this, std::move(name)));
    GameObject& object = *owned;
    if (parent) {
        object._parent = parent;
        // A child made under an object awaiting destruction counts as being destroyed too.
        if (parent->_destroyRequested) object._destroyRequested = true;
        parent->_children.push_back(std::move(owned));
    } else {
        _roots.push_back(std::move(owned));
    }
    // The object is linked to its parent by now, so the stamp can reach its ancestors and its
    // activity can follow theirs.
    object.MarkChanged(true);
    object.UpdateActiveInHierarchy();
    return object;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : _roots)
        if (r->name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    // For "A/B/C" the root is "A" and the search goes on below it with "B/C".
    return root->Find(path.substr(slash + 1));
}

bool Scene::Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // roots() returns a copy, so a visit that adds a root does not disturb this loop.
    for (auto* root : roots())
        if (!root->Walk(includeInactive, visit)) return false;
    return true;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    Walk(false, [&](const GameObject& o) {
        if (o.tag() == tag) found = const_cast<GameObject*>(&o);
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    Walk(false, [&](const GameObject& o) {
        if (o.tag() == tag) out.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    return out;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->_parent = nullptr;
    object->SetSceneRecursive(*this);
    _roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == &object; });
    // The object must be a root of this scene. Ownership moves out first, so erase drops only an
    // empty pointer.
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

}  // namespace engine
