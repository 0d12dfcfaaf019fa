/*
 * Resolves a name or path to an object below a view and gathers binding failures as text. The
 * header's templates call LocateObject for the object and then look for the component on it; both
 * steps report through Fail, which appends to one list. A failure therefore doesn't stop the
 * binding, and the caller reads the whole list afterwards.
 */
#include "engine/ui/FieldBinder.hpp"

#include "engine/Container.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace engine::ui {

namespace {
// The shallowest descendant of that name; null with `error` set when none or ambiguous.
GameObject* FindByName(GameObject& root, std::string_view name, std::string& error) {
    // The search goes level by level, starting with the root's children, so the root itself can't
    // match. One "icon" at depth 1 wins even when two more lie at depth 3, because the deeper
    // level is not reached.
    std::vector<GameObject*> level = root.children();
    while (!level.empty()) {
        std::vector<GameObject*> matches, next;
        for (auto* o : level) {
            if (o->name() == name) matches.push_back(o);
            for (auto* c : o->children()) next.push_back(c);
        }
        if (matches.size() == 1) return matches.front();
        if (matches.size() > 1) {
            error = std::to_string(matches.size()) + " objects named '" + std::string(name) + "' at the same depth below '" +
                    root.path() + "' ('" + matches[0]->path() + "', '" + matches[1]->path() + "'); use a path";
            return nullptr;
        }
        level = std::move(next);
    }
    error = "no object named '" + std::string(name) + "' below '" + root.path() + "'";
    return nullptr;
}
}  // namespace

GameObject* FindInLayout(GameObject& root, std::string_view nameOrPath, std::string& error) {
    if (nameOrPath.empty() || nameOrPath == ".") return &root;
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return FindByName(root, nameOrPath, error);
    if (auto* o = root.Find(nameOrPath)) return o;
    // The first segment by name, the rest as a path below it.
    std::string ignored;
    // For "Form/submit" the slash is at 4: "Form" is searched by name, then "submit" is followed
    // from it.
    if (auto* first = FindByName(root, nameOrPath.substr(0, slash), ignored))
        if (auto* o = first->Find(nameOrPath.substr(slash + 1))) return o;
    error = "no object at path '" + std::string(nameOrPath) + "' below '" + root.path() + "'";
    return nullptr;
}

FieldBinder::FieldBinder(GameObject& viewObject, std::string layoutName, std::string viewName)
    : _view(viewObject), _layout(std::move(layoutName)), _viewName(std::move(viewName)) {}

GameObject* FieldBinder::LocateObject(std::string_view name, bool required) {
    std::string error;
    GameObject* object = FindInLayout(_view, name, error);
    // The start of the text tells absence from ambiguity: an optional field accepts "no
    // object...", but "2 objects named..." is still recorded. The messages above must keep that
    // prefix.
    if (!object && (required || error.find("no object") != 0)) Fail(name, error);
    return object;
}

void FieldBinder::Fail(std::string_view field, const std::string& what) {
    _errors.push_back("layout '" + _layout + "': " + _viewName + "." + std::string(field) + ": " + what);
}

std::string FieldBinder::TypeName(const std::type_info& type) { return ShortTypeName(type); }

std::string FieldBinder::Components(const GameObject& object) { return ComponentListOf(object); }

}  // namespace engine::ui
