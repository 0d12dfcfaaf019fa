#pragma once
// Layout files: object trees with components and their properties, templates made from
// other layouts, and the views they bind. A loaded layout becomes an engine Prefab.
//
// A layout file (JSON; comments and trailing commas allowed):
//   {
//     "name": "LoginPage",                     // optional: the file name without .json
//     "root": {
//       "name": "Login",                       // default "GameObject"
//       "active": true, "tag": "Untagged",     // optional
//       "components": {                        // type name -> properties, in order
//         "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
//         "Image": { "sprite": "background", "color": "#FFFFFF" },
//         "LoginView": {}
//       },
//       "children": [
//         { "name": "submit", "components": { "Image": {}, "Button": { "targetGraphic": "@submit" } } },
//         { "template": "Header", "name": "Header",            // a copy of the layout "Header"
//           "active": true,
//           "overrides": {                                      // path or name below the copy -> changes
//             "Title": { "components": { "Text": { "text": "ورود" } } },
//             "coins": { "name": "gems" },
//             ".": { "active": false,
//                    "addComponents": { "Button": { "targetGraphic": "@Title" } },
//                    "addChildren": [ { "name": "badge", "components": { "Image": {} } } ] }
//           } }
//       ]
//     }
//   }
// An override changes what the copy has ("components": properties of components it has,
// "active") and adds to it: "name" renames the object, "addComponents" gives it components it
// does not have yet, "addChildren" adds objects or further template copies after its own
// children. What an override writes belongs to the layout that writes it: its references
// resolve there and the views it adds bind there. The root itself may be a template copy
// ({ "root": { "template": "Dialogs/MessageBoxFrame", "overrides": { ... } } }): a layout that
// is another layout plus its own view or parts.
// An entry of "children" or "addChildren" with "repeat" stands for that many copies of itself:
//   { "repeat": { "count": 3, "from": 1,                       // "from": the first number, default 1
//                 "each": [ { "components": { "RectTransform": { "anchoredPosition": [0, 210] } } },
//                           { "components": { "RectTransform": { "anchoredPosition": [230, 202] } } },
//                           { "active": true } ] },
//     "name": "arrow{n}", "active": false,
//     "components": { "RectTransform": { "sizeDelta": [44, 44] }, "Button": { "targetGraphic": "@arrow{n}" } } }
// Copy k is the entry merged with each[k] (objects member by member, other values replaced;
// "each" may be left out, or gives the count by its length), with "{n}" in every key and string
// replaced by its number: arrow1, arrow2, arrow3 above. A template copy repeats the same way,
// its per-copy changes under "overrides".
// Every object gets a RectTransform. One that sets anchors and no size (sizeDelta, offsets)
// covers exactly its anchors' area (sizeDelta 0; one made in code starts 100 by 100 units
// larger). References ("@name", "@path") are resolved in the
// layout where they are written, after its whole tree exists. An instance is built
// inactive, its properties set, its views bound (IBindable), and then activated, so
// Awake sees a finished tree. Unknown keys, types and properties are errors; any error
// leaves nothing behind (the partial tree is destroyed).

#include "engine/Container.hpp"
#include "engine/Object.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

class ComponentRegistry;
struct ComponentTypeInfo;

struct LayoutError : std::runtime_error {
    explicit LayoutError(std::vector<std::string> problems);
    std::vector<std::string> errors;
};

// Parsed layouts kept beyond one library, for one registry: a library made with the cache
// takes the parsed form of a file from it when the file's text is what was parsed before, so
// a scene made again from the same files (a restart) neither parses them again nor frees the
// parsed trees when the scene before it goes. It keeps one parsed form per file (a file that
// changed replaces its entry) and only forms without problems. Libraries on different
// threads may share it.
class ParsedLayoutCache {
public:
    explicit ParsedLayoutCache(std::shared_ptr<const ComponentRegistry> registry);
    ~ParsedLayoutCache();
    ParsedLayoutCache(const ParsedLayoutCache&) = delete;
    ParsedLayoutCache& operator=(const ParsedLayoutCache&) = delete;

    const std::shared_ptr<const ComponentRegistry>& registry() const { return _registry; }
    std::size_t size() const;

    struct Entries;
    Entries& entries() const { return *_entries; }

private:
    std::shared_ptr<const ComponentRegistry> _registry;
    std::unique_ptr<Entries> _entries;
};

class LayoutLibrary {
public:
    explicit LayoutLibrary(std::shared_ptr<const ComponentRegistry> registry);
    // A library of the cache's registry that takes unchanged files' parsed forms from it.
    explicit LayoutLibrary(std::shared_ptr<ParsedLayoutCache> cache);
    ~LayoutLibrary();
    LayoutLibrary(const LayoutLibrary&) = delete;
    LayoutLibrary& operator=(const LayoutLibrary&) = delete;

    const ComponentRegistry& registry() const;

    // Each returns the problems found; an empty list means the layouts were added.
    std::vector<std::string> AddFromText(std::string_view text, std::string fallbackName, std::string source = {});
    std::vector<std::string> AddFromFile(const std::filesystem::path& file);
    // Every *.json file of the folder (not its subfolders), in name order.
    std::vector<std::string> AddFolder(const std::filesystem::path& folder);
    // The same, each file read and known by its name but parsed only when first used (and then
    // kept parsed), so a library of many layouts costs only what is built. The problems
    // returned are those of reading and of names; those of a file's content come with its
    // first use (or from ParseAll).
    std::vector<std::string> IndexFolder(const std::filesystem::path& folder);
    // Parses every layout not parsed yet; returns the problems.
    std::vector<std::string> ParseAll();

    bool Contains(std::string_view name) const;
    std::vector<std::string> names() const;

    // The component types a layout writes itself (not those its template copies bring), in the
    // order first written; empty, with the problems added to `errors`, when it does not parse.
    std::vector<const ComponentTypeInfo*> OwnComponentTypes(std::string_view name, std::vector<std::string>& errors) const;

    // Whether a new copy is activated as its layout says when it is finished, or left inactive
    // (for a caller that has more to do before anything of it may wake).
    enum class Activation { AsWritten, LeaveInactive };

    // A new copy of a layout under `parent` (a root of the scene when null).
    // Throws LayoutError listing every problem when it cannot be built whole.
    GameObject& Instantiate(std::string_view name, Scene& scene, GameObject* parent = nullptr) const;
    // The same without throwing: null, and the problems added to `errors`.
    GameObject* TryInstantiate(std::string_view name, Scene& scene, GameObject* parent, std::vector<std::string>& errors,
                               Activation activation = Activation::AsWritten) const;
    // A prefab that instantiates the layout (it keeps the library's layouts alive).
    Prefab PrefabFor(std::string name) const;

    struct State;

private:
    // The source of the layout of that name when there is one, parsed or not ("text" when it
    // came from a text).
    std::optional<std::string> DeclaredBy(std::string_view name) const;
    explicit LayoutLibrary(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// Loads every layout of a folder and instantiates each one (inactive, under a scratch
// object that is destroyed at the end of the frame), binding every view it declares.
// Returns every problem: files that do not parse, unknown types or properties, bad
// values, missing templates, and fields of views that are missing or mistyped. Empty when
// all is well. The check for the application's own layouts is this call with its registry.
std::vector<std::string> CheckLayoutFolder(const std::filesystem::path& folder,
                                           std::shared_ptr<const ComponentRegistry> registry, Scene& scene);

}  // namespace engine::ui
