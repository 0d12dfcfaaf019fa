/*
 * Turns JSON layout files into trees of game objects. Parser checks the text against the
 * registry's component types and produces specs, which the library keeps by name; indexed files
 * stay as text until FindLayout first needs them, and a cache can share their specs between
 * libraries. Builder makes the objects, then applies properties once the layout's whole tree
 * exists so that references resolve, and binds the views last. Problems are collected in error
 * lists along the way: a layout that does not parse is not stored, and TryInstantiate destroys a
 * tree that was built with errors.
 */
#include "engine/ui/LayoutLibrary.hpp"

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/LayoutValue.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace engine::ui {

namespace {

// One problem per line, with no line break at the end.
std::string JoinErrors(const std::vector<std::string>& errors) {
    std::string out;
    for (const auto& e : errors) out += (out.empty() ? "" : "\n") + e;
    return out;
}

}  // namespace

// The base class is initialised before the member, so the message is joined while the list is
// still whole, and the list is moved afterwards.
LayoutError::LayoutError(std::vector<std::string> problems)
    : std::runtime_error(JoinErrors(problems)), errors(std::move(problems)) {}

// --- the parsed form ---------------------------------------------------------------------------

namespace {

// One component as written. Parser drops entries of unknown type, so info is set in the specs it
// returns, and the properties are ones that type has. The pointer leads into the registry, which
// must outlive the spec.
struct ComponentSpec {
    std::string type;
    const ComponentTypeInfo* info = nullptr;
    LayoutValue::Object properties;
};

// Nodes and overrides contain lists of each other; std::vector accepts the incomplete type here.
struct NodeSpec;

// One change to an object inside a template copy, found by its path from the copy's root. Optional
// fields left unset keep what the template gave.
struct OverrideSpec {
    std::string target;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::vector<ComponentSpec> components;     // changes to components the target has
    std::vector<ComponentSpec> addComponents;  // components it gets
    std::vector<NodeSpec> addChildren;         // objects (or template copies) added below it
};

// Either an object of its own, with components and children, or a copy of another layout, with
// templateName and overrides. Parser refuses a mix, so an empty templateName is what tells the two
// apart.
struct NodeSpec {
    std::string name = "GameObject";
    // Whether the file gave the name. A copy without one keeps the name of its template's root,
    // even though the name field then holds the layout's name for messages.
    bool named = false;
    // Unset differs from true: a copy that says nothing takes the flag of its template's root.
    std::optional<bool> active;
    std::optional<std::string> tag;
    std::vector<ComponentSpec> components;
    std::vector<NodeSpec> children;
    std::string templateName;
    std::vector<OverrideSpec> overrides;
};

// Whether the node's rect transform sets anchors and no size (sizeDelta or offsets).
bool AnchorsWithoutSize(const NodeSpec& node) {
    bool anchors = false;
    for (const auto& spec : node.components) {
        if (spec.type != "RectTransform") continue;
        for (const auto& [name, value] : spec.properties) {
            // A single size property settles the answer, whether it stands before or after the
            // anchors.
            if (name == "sizeDelta" || name == "offsetMin" || name == "offsetMax") return false;
            if (name == "anchorMin" || name == "anchorMax") anchors = true;
        }
    }
    return anchors;
}

// A parsed layout. The source is the file's name for messages and is empty for plain text. Specs
// are shared as const, since several libraries may build from the same one.
struct LayoutSpec {
    std::string name;
    std::string source;
    NodeSpec root;
};

// A layout file read but not parsed yet: it is parsed when first used, and kept parsed.
struct UnreadLayout {
    // The text is kept whole, both to parse it later and to compare it with a cached entry.
    std::string text;
    // The file's stem, the layout's name when the text gives none.
    std::string fallbackName;
    std::string source;
    std::string path;  // the file's whole path, what a cache knows it by
};

}  // namespace

// The cache's contents, keyed by path. The text is stored beside the spec so that a file whose
// content has changed is parsed again instead of being served from the old entry.
struct ParsedLayoutCache::Entries {
    struct Entry {
        std::string text;  // what was parsed (the path gives the rest: the file's name and stem)
        std::shared_ptr<const LayoutSpec> spec;
    };
    // Guards byPath, as libraries that share the cache may use it from different threads.
    mutable std::mutex mutex;
    std::map<std::string, Entry, std::less<>> byPath;
};

// Holds on to the registry because the cached specs point into it.
ParsedLayoutCache::ParsedLayoutCache(std::shared_ptr<const ComponentRegistry> registry)
    : _registry(std::move(registry)), _entries(std::make_unique<Entries>()) {}

// Defined here, where Entries is a complete type, as destroying it requires.
ParsedLayoutCache::~ParsedLayoutCache() = default;

std::size_t ParsedLayoutCache::size() const {
    std::lock_guard lock(_entries->mutex);
    return _entries->byPath.size();
}

// What a library knows. It is shared so that prefabs can go on using it after the library object
// is gone. A layout starts in unread when its file was indexed and moves to layouts once it has
// parsed.
struct LayoutLibrary::State {
    std::shared_ptr<const ComponentRegistry> registry;
    std::shared_ptr<ParsedLayoutCache> cache;
    // The transparent comparison allows lookups by string_view without making a string.
    std::map<std::string, std::shared_ptr<const LayoutSpec>, std::less<>> layouts;
    std::map<std::string, UnreadLayout, std::less<>> unread;
};

namespace {

// Turns a JSON tree into specs. A problem is noted and parsing goes on with the next entry, so one
// run reports as many as it can. The specs returned may therefore be incomplete; ParseLayout
// discards them when errors were added.
class Parser {
public:
    Parser(const ComponentRegistry& registry, std::string prefix, std::vector<std::string>& errors)
        : _registry(registry), _prefix(std::move(prefix)), _errors(errors) {}

    // An empty place, used for problems of the layout as a whole, leaves out the quoted path.
    void Error(const std::string& where, const std::string& what) {
        _errors.push_back(_prefix + (where.empty() ? "" : "'" + where + "': ") + what);
    }

    // Keeps components and properties in the order of the given object, which is also the order in
    // which they are added and applied.
    std::vector<ComponentSpec> Components(const LayoutValue& v, const std::string& where) {
        std::vector<ComponentSpec> out;
        if (!v.isObject()) {
            Error(where, "\"components\" must be an object of type names, got " + v.Describe());
            return out;
        }
        for (const auto& [type, props] : v.asObject()) {
            ComponentSpec spec;
            spec.type = type;
            spec.info = _registry.Find(type);
            if (!spec.info) {
                Error(where, "unknown component type '" + type + "'");
                // An entry that cannot be used is skipped, but those after it are still checked.
                continue;
            }
            if (!props.isObject()) {
                Error(where, type + ": properties must be an object, got " + props.Describe());
                continue;
            }
            for (const auto& [name, value] : props.asObject()) {
                if (!spec.info->properties.count(name)) {
                    Error(where, type + " has no property '" + name + "'");
                    continue;
                }
                spec.properties.emplace_back(name, value);
            }
            out.push_back(std::move(spec));
        }
        return out;
    }

    // A value of the wrong type is reported and leaves the flag unset. The key is there for the
    // message.
    std::optional<bool> Bool(const LayoutValue& v, const std::string& where, const char* key) {
        if (v.isBool()) return v.asBool();
        Error(where, std::string("\"") + key + "\" must be true or false, got " + v.Describe());
        return std::nullopt;
    }

    // Reads the name and template first, because the path in later messages needs the name and the
    // meaning of the other keys depends on whether this is a copy.
    NodeSpec Node(const LayoutValue& v, const std::string& parentPath) {
        NodeSpec node;
        if (!v.isObject()) {
            Error(parentPath, "an object node must be a JSON object, got " + v.Describe());
            return node;
        }
        if (const auto* n = v.Find("name")) {
            if (n->isString()) {
                node.name = n->asString();
                node.named = true;
            } else {
                Error(parentPath, "\"name\" must be a string, got " + n->Describe());
            }
        }
        if (const auto* t = v.Find("template")) {
            if (t->isString()) node.templateName = t->asString();
            else Error(parentPath, "\"template\" must be a layout name, got " + t->Describe());
            // A copy without its own name goes by the template's name in paths and messages.
            if (!node.named) node.name = node.templateName;
        }
        // A node "Title" under "Menu/Panel" is reported as "Menu/Panel/Title".
        const std::string where = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        // Asks whether the key is present, not whether its value was valid, so a faulty "template"
        // does not set off further messages about "overrides".
        const bool isTemplate = v.Find("template") != nullptr;
        for (const auto& [key, value] : v.asObject()) {
            if (key == "name" || key == "template") continue;
            if (key == "active") {
                node.active = Bool(value, where, "active");
            } else if (key == "tag") {
                if (value.isString()) node.tag = value.asString();
                else Error(where, "\"tag\" must be a string, got " + value.Describe());
            } else if (key == "components" && !isTemplate) {
                node.components = Components(value, where);
            } else if (key == "children" && !isTemplate) {
                if (!value.isArray()) {
                    Error(where, "\"children\" must be an array, got " + value.Describe());
                    continue;
                }
                Children(value, where, node.children);
            } else if (key == "overrides" && isTemplate) {
                if (!value.isObject()) {
                    Error(where, "\"overrides\" must be an object of paths, got " + value.Describe());
                    continue;
                }
                for (const auto& [target, change] : value.asObject()) node.overrides.push_back(Override(target, change, where));
            } else if (key == "repeat") {
                // Children removes the key before parsing the copies, so one that arrives here
                // stands on the root or was brought in by an "each" change.
                Error(where, "\"repeat\" is written on an entry of \"children\" or \"addChildren\"");
            } else if (isTemplate && (key == "components" || key == "children")) {
                // Reached because the branches above take these keys for ordinary nodes alone.
                Error(where, "a template copy cannot declare \"" + key + "\"; change it through \"overrides\"");
            } else {
                Error(where, "unknown key '" + key + "'");
            }
        }
        return node;
    }

    // Parses the change for one target path. Whether that object exists is not known until the
    // copy is built, so ApplyOverrides reports a wrong path.
    OverrideSpec Override(const std::string& target, const LayoutValue& v, const std::string& where) {
        OverrideSpec spec;
        spec.target = target;
        // The empty path means the copy itself and is shown as a dot.
        const std::string at = where + " -> " + (target.empty() ? "." : target);
        if (!v.isObject()) {
            Error(at, "an override must be an object, got " + v.Describe());
            return spec;
        }
        for (const auto& [key, value] : v.asObject()) {
            if (key == "active") {
                spec.active = Bool(value, at, "active");
            } else if (key == "name") {
                // An empty name is refused, unlike in Node, which takes any string.
                if (value.isString() && !value.asString().empty()) spec.name = value.asString();
                else Error(at, "\"name\" must be a non-empty string, got " + value.Describe());
            } else if (key == "components") {
                spec.components = Components(value, at);
            } else if (key == "addComponents") {
                spec.addComponents = Components(value, at);
            } else if (key == "addChildren") {
                if (!value.isArray()) {
                    Error(at, "\"addChildren\" must be an array, got " + value.Describe());
                    continue;
                }
                Children(value, at, spec.addChildren);
            } else {
                Error(at, "unknown override key '" + key + "' (name, active, components, addComponents, addChildren)");
            }
        }
        return spec;
    }

private:
    // The entries of a list of children; one written with "repeat" stands for its copies.
    void Children(const LayoutValue& list, const std::string& where, std::vector<NodeSpec>& out) {
        for (const auto& child : list.asArray()) {
            if (!child.isObject() || !child.Find("repeat")) {
                out.push_back(Node(child, where));
                continue;
            }
            // A "repeat" nested inside a copy is expanded when Node reaches it. By then the outer
            // number has replaced each "{n}" within it, so an inner list cannot use the mark for
            // its own numbers.
            for (const auto& copy : Repeat(child, where)) out.push_back(Node(copy, where));
        }
    }

    // The copies of an entry with "repeat": { "count": N, "from": first, "each": [changes] }.
    // Copy k is the entry without "repeat", merged with each[k] when given (objects member by
    // member, anything else replaced), and "{n}" in its keys and strings replaced by from + k.
    std::vector<LayoutValue> Repeat(const LayoutValue& entry, const std::string& where) {
        const LayoutValue& repeat = *entry.Find("repeat");
        // The place shown in messages: the entry's name as written, with "{n}" still in it, or
        // "repeat" when it has none.
        const std::string at = where + "/" + [&] {
            const auto* name = entry.Find("name");
            return name && name->isString() ? name->asString() : std::string("repeat");
        }();
        if (!repeat.isObject()) {
            Error(at, "\"repeat\" must be an object (count, from, each), got " + repeat.Describe());
            return {};
        }
        // Optional, so that a missing count can be told apart from a zero and taken from "each".
        std::optional<long long> count;
        long long from = 1;
        const LayoutValue::Array* each = nullptr;
        for (const auto& [key, value] : repeat.asObject()) {
            if (key == "count" || key == "from") {
                // Checked before the cast below, so fractions are refused rather than cut off.
                if (!value.isInteger()) {
                    Error(at, "repeat: \"" + key + "\" must be a whole number, got " + value.Describe());
                    return {};
                }
                const auto number = static_cast<long long>(value.asNumber());
                if (key == "count") count = number;
                else from = number;
            } else if (key == "each") {
                if (!value.isArray()) {
                    Error(at, "repeat: \"each\" must be an array of changes, got " + value.Describe());
                    return {};
                }
                each = &value.asArray();
            } else {
                Error(at, "repeat: unknown key '" + key + "' (count, from, each)");
                return {};
            }
        }
        // Three changes without a count make three copies. An empty "each" gives 0 and is refused
        // by the check that follows.
        if (!count && each) count = static_cast<long long>(each->size());
        if (!count || *count < 1 || *count > kMaximumRepeat) {
            Error(at, "repeat: \"count\" (or the length of \"each\") must be 1 to " + std::to_string(kMaximumRepeat));
            return {};
        }
        // A count given together with "each" must match it, so that no copy lacks its change and
        // no change is ignored.
        if (each && static_cast<long long>(each->size()) != *count) {
            Error(at, "repeat: \"each\" has " + std::to_string(each->size()) + " changes for " + std::to_string(*count) +
                          " copies");
            return {};
        }
        // The entry without its "repeat" key; leaving it in would make Node reject each copy.
        LayoutValue::Object base;
        for (const auto& member : entry.asObject())
            if (member.first != "repeat") base.push_back(member);
        std::vector<LayoutValue> copies;
        for (long long k = 0; k < *count; ++k) {
            LayoutValue copy = LayoutValue::FromObject(base);
            if (each) {
                const LayoutValue& change = (*each)[static_cast<std::size_t>(k)];
                if (!change.isObject()) {
                    Error(at, "repeat: change " + std::to_string(k + 1) + " must be an object, got " + change.Describe());
                    return {};
                }
                // Merged before numbering, so a "{n}" written in the change is replaced as well.
                copy = Merged(copy, change);
            }
            // Numbers run from "from", which is 1 unless given: from 5 with count 3 gives 5, 6 and
            // 7.
            copies.push_back(Numbered(copy, std::to_string(from + k)));
        }
        return copies;
    }

    // Joins two objects member by member and recursively, the change winning. A base with text "a"
    // and size 10 changed by size 20 keeps the text and gets 20. New members go to the end; arrays
    // are replaced whole, not joined.
    static LayoutValue Merged(const LayoutValue& into, const LayoutValue& change) {
        if (!into.isObject() || !change.isObject()) return change;
        LayoutValue::Object out = into.asObject();
        for (const auto& member : change.asObject()) {
            const auto& key = member.first;
            auto it = std::find_if(out.begin(), out.end(), [&](const auto& m) { return m.first == key; });
            if (it == out.end()) out.emplace_back(key, member.second);
            else it->second = Merged(it->second, member.second);
        }
        return LayoutValue::FromObject(std::move(out));
    }

    // Replaces each mark, so "Slot{n}" with 3 becomes "Slot3". The search resumes after the
    // inserted number, and the 3 in the replacement is the length of "{n}".
    static std::string Numbered(std::string text, const std::string& number) {
        for (std::size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + number.size()))
            text.replace(at, 3, number);
        return text;
    }

    // Rebuilds the value with the mark replaced at any depth, in keys too, so override paths can
    // be numbered. Numbers, booleans and null pass through unchanged.
    static LayoutValue Numbered(const LayoutValue& v, const std::string& number) {
        if (v.isString()) return LayoutValue::FromString(Numbered(v.asString(), number));
        if (v.isArray()) {
            LayoutValue::Array out;
            for (const auto& item : v.asArray()) out.push_back(Numbered(item, number));
            return LayoutValue::FromArray(std::move(out));
        }
        if (v.isObject()) {
            LayoutValue::Object out;
            for (const auto& [key, item] : v.asObject()) out.emplace_back(Numbered(key, number), Numbered(item, number));
            return LayoutValue::FromObject(std::move(out));
        }
        return v;
    }

    // Limits a single entry. Nested repeats multiply, so an entry of 10 inside an entry of 10
    // still makes 100 objects.
    static constexpr long long kMaximumRepeat = 256;

    const ComponentRegistry& _registry;
    std::string _prefix;
    std::vector<std::string>& _errors;
};

// The parsed form of one layout file; null, with the problems added to `errors`, when it has any.
std::shared_ptr<LayoutSpec> ParseLayout(const ComponentRegistry& registry, std::string_view text, std::string fallbackName,
                                        std::string source, std::vector<std::string>& errors) {
    // The list may already hold problems of other layouts, so success is judged by whether it
    // grew.
    const std::size_t before = errors.size();
    // Taken before both strings are moved into the spec.
    const std::string label = source.empty() ? fallbackName : source;
    LayoutValue doc;
    std::string parseError;
    if (!ParseLayoutText(text, doc, parseError)) {
        errors.push_back("layout file '" + label + "': not valid JSON: " + parseError);
        return nullptr;
    }
    if (!doc.isObject()) {
        errors.push_back("layout file '" + label + "': the top level must be an object");
        return nullptr;
    }
    auto spec = std::make_shared<LayoutSpec>();
    spec->name = std::move(fallbackName);
    spec->source = std::move(source);
    if (const auto* n = doc.Find("name")) {
        if (n->isString() && !n->asString().empty()) spec->name = n->asString();
        else errors.push_back("layout file '" + label + "': \"name\" must be a non-empty string");
    }
    // Made after the name is settled, so that messages carry the layout's own name and not the
    // fallback.
    Parser parser(registry, "layout '" + spec->name + "': ", errors);
    for (const auto& [key, value] : doc.asObject())
        if (key != "name" && key != "root") parser.Error("", "unknown top-level key '" + key + "' (name, root)");
    const auto* root = doc.Find("root");
    if (!root) {
        parser.Error("", "no \"root\" object");
        return nullptr;
    }
    spec->root = parser.Node(*root, "");
    // One problem anywhere discards the whole layout, which is what lets Builder rely on complete
    // specs.
    if (errors.size() != before) return nullptr;
    return spec;
}

// The layout of that name, parsed now when it was only read so far; null when there is none
// or it does not parse (the problems added to `errors`).
std::shared_ptr<const LayoutSpec> FindLayout(LayoutLibrary::State& state, std::string_view name,
                                             std::vector<std::string>& errors) {
    if (auto it = state.layouts.find(name); it != state.layouts.end()) return it->second;
    auto unread = state.unread.find(name);
    if (unread == state.unread.end()) return nullptr;
    const auto& file = unread->second;
    // Without a path there is no key to share the parsed form under, so the cache is left out.
    auto* cache = state.cache && !file.path.empty() ? &state.cache->entries() : nullptr;
    std::shared_ptr<const LayoutSpec> spec;
    if (cache) {
        // Held for the lookup but not while parsing. Two libraries may thus parse the same file at
        // once; the later insert replaces the earlier entry, and each keeps a valid spec through
        // its shared pointer.
        std::lock_guard lock(cache->mutex);
        if (auto it = cache->byPath.find(file.path);
            it != cache->byPath.end() && it->second.text == file.text)
            spec = it->second.spec;
    }
    if (!spec) {
        spec = ParseLayout(*state.registry, file.text, file.fallbackName, file.source, errors);
        // The file stays among the unread ones, so a later lookup parses it again and reports the
        // same problems to that caller.
        if (!spec) return nullptr;
        if (cache) {
            std::lock_guard lock(cache->mutex);
            cache->byPath.insert_or_assign(file.path, ParsedLayoutCache::Entries::Entry{file.text, spec});
        }
    }
    // Ends the life of what file refers to, so it must come after the last use of it.
    state.unread.erase(unread);
    return state.layouts.emplace(spec->name, std::move(spec)).first->second;
}

// The "name" of a layout file's top-level object read without parsing the file: empty when
// the object has no "name"; nothing when the text must be parsed to know (not well formed
// as far as this scan sees, or a name with escapes).
std::optional<std::string> TopLevelName(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Skips blanks and both kinds of comments. A block comment that is never closed runs to the
    // end of the text, which the callers then treat as text to parse.
    auto skipSpace = [&] {
        while (i < n) {
            const char c = text[i];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++i;
            } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
                while (i < n && text[i] != '\n') ++i;
            } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
                const auto end = text.find("*/", i + 2);
                i = end == std::string_view::npos ? n : end + 2;
            } else {
                return;
            }
        }
    };
    // A string at text[i] == '"': its content when it has no escapes; i moves past it.
    auto readString = [&](bool& escaped) {
        escaped = false;
        const std::size_t start = ++i;
        while (i < n && text[i] != '"') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (text[i] == '\\') {
                escaped = true;
                ++i;
            }
            ++i;
        }
        // The string was never closed.
        if (i >= n) return std::optional<std::string_view>();
        const auto content = text.substr(start, i - start);
        ++i;
        return std::optional<std::string_view>(content);
    };
    skipSpace();
    if (i >= n || text[i] != '{') return std::nullopt;
    ++i;
    // Counts braces and brackets alike; 1 means directly inside the top-level object. Whether the
    // kinds match is left to the parser.
    int depth = 1;
    while (depth > 0) {
        skipSpace();
        if (i >= n) return std::nullopt;
        const char c = text[i];
        if (c == '"') {
            bool escaped = false;
            const auto content = readString(escaped);
            if (!content) return std::nullopt;
            skipSpace();
            // Accepts a key of the top-level object, known by the colon after it. In {"root":
            // {"name": "A"}, "name": "B"} the first name lies at depth 2 and is passed over, so
            // the result is B.
            if (depth != 1 || i >= n || text[i] != ':' || *content != "name") continue;
            if (escaped) return std::nullopt;
            ++i;
            skipSpace();
            if (i >= n || text[i] != '"') return std::nullopt;
            const auto value = readString(escaped);
            // An empty name goes to the parser too, so that its error is reported while indexing.
            if (!value || escaped || value->empty()) return std::nullopt;
            return std::string(*value);
        }
        if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
        ++i;
    }
    // The object closed without a name, and IndexFolder falls back to the file's stem.
    return std::string();
}

// --- building -----------------------------------------------------------------------------------

// The object's path from the layout's root (inclusive).
std::string RelativePath(const GameObject& root, const GameObject& object) {
    // Climbs the parents and puts each name in front, giving paths like "Menu/Panel/Title". It
    // stops at the root or at an object without a parent.
    std::string path = object.name();
    for (const GameObject* o = &object; o != &root && o->parent(); o = o->parent()) path = o->parent()->name() + "/" + path;
    return path;
}

// Uses the object's real type, not the static Component type, and falls back to the short type
// name for unregistered ones.
std::string RegisteredName(const ComponentRegistry& registry, const Component& c) {
    if (const auto* name = registry.NameOf(typeid(c))) return *name;
    return ShortTypeNameOf(typeid(c));
}

// Builds one requested layout together with the template copies inside it. Build calls itself
// through MakeCopy for a template, and each call has its own Frame, so a template's properties are
// applied and its views bound before the layout using it goes on.
class Builder {
public:
    Builder(LayoutLibrary::State& state, Scene& scene, std::vector<std::string>& errors)
        : _state(state), _scene(scene), _errors(errors) {}

    // Builds a copy of the layout under `parent`, inactive. Null when it could not start.
    GameObject* Build(const LayoutSpec& layout, GameObject* parent) {
        // A layout still being built cannot be started again, or the copies would never end. If A
        // holds a copy of B and B one of A, the message shows A -> B -> A.
        if (std::find(_stack.begin(), _stack.end(), layout.name) != _stack.end()) {
            std::string chain;
            for (const auto& n : _stack) chain += n + " -> ";
            _errors.push_back("layout '" + layout.name + "': template cycle " + chain + layout.name);
            return nullptr;
        }
        _stack.push_back(layout.name);
        GameObject* made = nullptr;
        if (layout.root.templateName.empty()) {
            made = &_scene.CreateObject(layout.root.name, parent);
            // The root stays off while its parts are put together; the caller decides afterwards
            // whether to turn it on.
            made->SetActive(false);
        } else {
            // A layout that is a copy of another one, changed by its overrides.
            std::string problem;
            made = MakeCopy(layout.root, parent, problem);
            if (!made) {
                // An empty problem means that the cause is already in the error list.
                if (!problem.empty()) _errors.push_back("layout '" + layout.name + "': " + problem);
                _stack.pop_back();
                return nullptr;
            }
        }
        GameObject& root = *made;
        // Properties and overrides are queued here rather than applied, and the queued steps refer
        // to this frame, so they have to run before Build returns.
        Frame frame{layout, root, {}, {}};
        if (layout.root.templateName.empty()) {
            BuildNode(frame, layout.root, root);
        } else {
            ApplyOverrides(frame, layout.root, root);
        }

        // References in property values are looked up from this layout's root.
        LayoutContext ctx;
        ctx.registry = _state.registry.get();
        ctx.resolve = [&root](std::string_view reference, std::string& error) { return FindInLayout(root, reference, error); };
        // The tree is complete now, so a property can refer to an object written further down.
        // Steps run in the order they were queued, which puts an object's own properties before
        // overrides that come later.
        for (auto& step : frame.pending) step(ctx);

        // Binding comes last, so that views find the finished tree with its properties set.
        for (auto* view : frame.views) {
            FieldBinder binder(view->gameObject(), layout.name, RegisteredName(*_state.registry, *view));
            try {
                // Cannot fail as a cast, since AddComponent records a component in views after
                // checking for this interface.
                dynamic_cast<IBindable&>(*view).BindFields(binder);
            } catch (const std::exception& e) {
                _errors.push_back("layout '" + layout.name + "': binding " + RegisteredName(*_state.registry, *view) +
                                  " failed: " + e.what());
            }
            // Taken over even when binding threw, so problems noted before the exception are not
            // lost.
            _errors.insert(_errors.end(), binder.errors().begin(), binder.errors().end());
        }
        _stack.pop_back();
        return &root;
    }

private:
    // The work of one Build call. The pending steps hold references to the frame and to specs of
    // its layout, so both must stay alive until the steps have run.
    struct Frame {
        const LayoutSpec& layout;
        GameObject& root;
        std::vector<std::function<void(const LayoutContext&)>> pending;
        std::vector<Component*> views;
    };

    void Error(const Frame& f, const GameObject& at, const std::string& what) {
        _errors.push_back("layout '" + f.layout.name + "'" + (f.layout.source.empty() ? "" : " (" + f.layout.source + ")") +
                          ", object '" + RelativePath(f.root, at) + "': " + what);
    }

    // Queues the component's properties instead of setting them, because their references may name
    // objects that do not exist yet.
    void Apply(Frame& f, GameObject& object, Component& component, const ComponentSpec& spec) {
        f.pending.push_back([this, &f, &object, &component, &spec](const LayoutContext& ctx) {
            for (const auto& [name, value] : spec.properties) {
                auto it = spec.info->properties.find(name);
                if (it == spec.info->properties.end()) continue;
                std::string error;
                try {
                    error = it->second(component, value, ctx);
                } catch (const std::exception& e) {
                    error = e.what();
                }
                if (!error.empty()) Error(f, object, spec.type + "." + name + ": " + error);
            }
        });
    }

    void AddComponents(Frame& f, GameObject& object, const std::vector<ComponentSpec>& specs) {
        for (const auto& spec : specs) AddComponent(f, object, spec);
    }

    void AddComponent(Frame& f, GameObject& object, const ComponentSpec& spec) {
        Component* component = nullptr;
        // BuildNode has already given the object its rect transform, so an entry for it supplies
        // properties and adds no second one.
        if (spec.type == "RectTransform") {
            component = &RequireRectTransform(object);
        } else if (spec.info->add) {
            try {
                component = &spec.info->add(object);
            } catch (const std::exception& e) {
                Error(f, object, "adding " + spec.type + " failed: " + e.what());
                return;
            }
        } else {
            // A registered type without an add function can be changed by overrides but not
            // created.
            Error(f, object, spec.type + " cannot be added from a layout");
            return;
        }
        Apply(f, object, *component, spec);
        // Records the views this layout adds itself. Those inside a template copy were bound by
        // that copy's own Build.
        if (dynamic_cast<IBindable*>(component)) f.views.push_back(component);
    }

    // Fills an object that already exists, so the layout's root and ordinary children share this
    // code.
    void BuildNode(Frame& f, const NodeSpec& node, GameObject& object) {
        // Anchors given without a size stretch the object exactly over them.
        auto& rect = RequireRectTransform(object);
        // Set at once, ahead of the queued properties.
        if (AnchorsWithoutSize(node)) rect.set_sizeDelta({0, 0});
        if (node.tag) object.set_tag(*node.tag);
        AddComponents(f, object, node.components);
        for (const auto& child : node.children) BuildChild(f, child, object);
    }

    void BuildChild(Frame& f, const NodeSpec& child, GameObject& parent) {
        if (!child.templateName.empty()) {
            BuildCopy(f, child, parent);
            return;
        }
        GameObject& made = parent.CreateChild(child.name);
        BuildNode(f, child, made);
        // Switched off after its subtree is built. A missing flag or true leaves the new object as
        // it was created.
        if (child.active && !*child.active) made.SetActive(false);
    }

    // A finished copy of the node's template under parent, named and tagged as the node says,
    // inactive. Null when it cannot be made (problem says why, unless Build reported it).
    GameObject* MakeCopy(const NodeSpec& node, GameObject* parent, std::string& problem) {
        // Tells apart the two ways of finding nothing: FindLayout has reported a layout that does
        // not parse, while an unknown name adds no error and needs a message here.
        const std::size_t before = _errors.size();
        const auto layout = FindLayout(_state, node.templateName, _errors);
        if (!layout) {
            if (_errors.size() == before)
                problem = "no layout named '" + node.templateName + "' for the template copy '" + node.name + "'";
            return nullptr;
        }
        // Finishes the template completely, with its properties and bindings, before this node's
        // name, tag and overrides touch it.
        GameObject* copy = Build(*layout, parent);
        if (!copy) return nullptr;
        if (node.named) copy->set_name(node.name);
        if (node.tag) copy->set_tag(*node.tag);
        return copy;
    }

    void BuildCopy(Frame& f, const NodeSpec& node, GameObject& parent) {
        std::string problem;
        GameObject* copy = MakeCopy(node, &parent, problem);
        if (!copy) {
            // The parent carries on without this child, which brings further problems to light;
            // TryInstantiate discards the result anyway.
            if (!problem.empty()) Error(f, parent, problem);
            return;
        }
        const LayoutSpec& layout = *_state.layouts.find(node.templateName)->second;  // parsed by MakeCopy
        // The node's own flag comes first, then that of the template's root, then true. A template
        // switched off at its root thus stays off unless the node says otherwise.
        copy->SetActive(node.active.value_or(layout.root.active.value_or(true)));
        ApplyOverrides(f, node, *copy);
    }

    // The copy is finished: what an override adds (a name, components, children) is made now,
    // as part of the layout that writes it; what it changes waits, like every property, until
    // that layout's whole tree exists, and its references resolve there.
    void ApplyOverrides(Frame& f, const NodeSpec& node, GameObject& copy) {
        for (const auto& ov : node.overrides) {
            std::string error;
            // Looked up from the copy's root, not from the root of the layout that writes the
            // override.
            GameObject* target = FindInLayout(copy, ov.target, error);
            if (!target) {
                Error(f, copy, "override: " + error);
                continue;
            }
            // Renamed at once, so overrides after this one and references resolved later meet the
            // new name.
            if (ov.name) target->set_name(*ov.name);
            for (const auto& spec : ov.addComponents) {
                // Adding a component twice is refused, so the author has to choose between
                // changing it and adding it.
                if (spec.type == "RectTransform" || spec.info->find(*target) != nullptr) {
                    Error(f, *target, "override: it already has " + spec.type + "; change it through \"components\"");
                    continue;
                }
                AddComponent(f, *target, spec);
            }
            for (const auto& child : ov.addChildren) BuildChild(f, child, *target);
            // Captures the target pointer by value but the override by reference, which lives in
            // the spec for as long as the build runs.
            f.pending.push_back([this, &f, target, &ov](const LayoutContext& ctx) {
                if (ov.active) target->SetActive(*ov.active);
                for (const auto& spec : ov.components) {
                    // Looked up when the step runs, so it also finds components added by
                    // "addComponents" after this step was queued.
                    Component* component = spec.type == "RectTransform" ? &RequireRectTransform(*target) : spec.info->find(*target);
                    if (!component) {
                        Error(f, *target, "override: it has no " + spec.type + " (it has " + ComponentListOf(*target) +
                                              "); add it through \"addComponents\"");
                        continue;
                    }
                    // Apply appends to a frame's queue, and this step runs while f.pending is
                    // being walked; growing that vector would invalidate the loop. A frame of its
                    // own takes the steps, which are run right here.
                    Frame scratch{f.layout, f.root, {}, {}};
                    Apply(scratch, *target, *component, spec);
                    for (auto& step : scratch.pending) step(ctx);
                }
            });
        }
    }

    LayoutLibrary::State& _state;
    Scene& _scene;
    std::vector<std::string>& _errors;
    // Names of the layouts being built, outermost first, for the cycle check.
    std::vector<std::string> _stack;
};

}  // namespace

// --- the library --------------------------------------------------------------------------------

LayoutLibrary::LayoutLibrary(std::shared_ptr<const ComponentRegistry> registry) : _state(std::make_shared<State>()) {
    _state->registry = std::move(registry);
}

LayoutLibrary::LayoutLibrary(std::shared_ptr<ParsedLayoutCache> cache) : _state(std::make_shared<State>()) {
    // Taken from the cache, because its specs point to that registry's types; it has to be read
    // before the cache is moved below.
    _state->registry = cache->registry();
    _state->cache = std::move(cache);
}

LayoutLibrary::~LayoutLibrary() = default;

const ComponentRegistry& LayoutLibrary::registry() const { return *_state->registry; }

// Parses at once, without the cache. On any problem nothing is stored, and the returned list says
// why.
std::vector<std::string> LayoutLibrary::AddFromText(std::string_view text, std::string fallbackName, std::string source) {
    std::vector<std::string> errors;
    const std::string label = source.empty() ? fallbackName : source;
    auto spec = ParseLayout(*_state->registry, text, std::move(fallbackName), std::move(source), errors);
    if (!spec) return errors;
    // The layout declared first stays, whether it has been parsed or is still unread.
    if (auto other = DeclaredBy(spec->name)) {
        errors.push_back("layout '" + spec->name + "' is declared twice (" + *other + ", " + label + ")");
        return errors;
    }
    _state->layouts[spec->name] = std::move(spec);
    return errors;
}

// Where the name comes from, for messages about duplicates: the file's name, or "text" when none
// was given. Both maps are searched, so it covers indexed files as well.
std::optional<std::string> LayoutLibrary::DeclaredBy(std::string_view name) const {
    if (auto it = _state->layouts.find(name); it != _state->layouts.end())
        return it->second->source.empty() ? "text" : it->second->source;
    if (auto it = _state->unread.find(name); it != _state->unread.end())
        return it->second.source.empty() ? "text" : it->second.source;
    return std::nullopt;
}

namespace {

// Binary mode keeps the bytes as they are in the file. Nothing is returned when the file cannot be
// opened.
std::optional<std::string> ReadLayoutFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

// The .json files directly in the folder, without its subfolders. A folder that cannot be opened
// gives an empty list instead of an exception.
std::vector<std::filesystem::path> LayoutFilesOf(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same file win each time when two declare
    // one name.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::string> LayoutLibrary::AddFromFile(const std::filesystem::path& file) {
    auto text = ReadLayoutFile(file);
    if (!text) return {"layout file '" + file.string() + "': cannot be read"};
    // For "menu.json" the fallback name is "menu" and the source shown in messages is "menu.json".
    return AddFromText(*text, file.stem().string(), file.filename().string());
}

// Reads each file but normally parses none, taking just its name. Other mistakes in a file thus
// come to light on first use or in ParseAll.
std::vector<std::string> LayoutLibrary::IndexFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return {"layout folder '" + folder.string() + "' does not exist"};
    std::vector<std::string> errors;
    for (const auto& file : LayoutFilesOf(folder)) {
        auto text = ReadLayoutFile(file);
        if (!text) {
            errors.push_back("layout file '" + file.string() + "': cannot be read");
            continue;
        }
        auto name = TopLevelName(*text);
        if (!name) {
            // Only the parser can say what is wrong with it (or read its name).
            auto e = AddFromText(*text, file.stem().string(), file.filename().string());
            errors.insert(errors.end(), e.begin(), e.end());
            continue;
        }
        if (name->empty()) *name = file.stem().string();
        if (auto other = DeclaredBy(*name)) {
            errors.push_back("layout '" + *name + "' is declared twice (" + *other + ", " + file.filename().string() + ")");
            continue;
        }
        // The whole path goes along as the cache key, while messages use the shorter file name.
        _state->unread.emplace(*name, UnreadLayout{std::move(*text), file.stem().string(), file.filename().string(), file.string()});
    }
    return errors;
}

std::vector<std::string> LayoutLibrary::ParseAll() {
    std::vector<std::string> errors;
    std::vector<std::string> names;
    // Names are copied first because FindLayout removes entries from the map this loop walks.
    for (const auto& [name, unread] : _state->unread) names.push_back(name);
    for (const auto& name : names) FindLayout(*_state, name, errors);
    return errors;
}

// Parses each file now, unlike IndexFolder, and so returns the parse problems of the whole folder
// at once.
std::vector<std::string> LayoutLibrary::AddFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return {"layout folder '" + folder.string() + "' does not exist"};
    std::vector<std::string> errors;
    for (const auto& f : LayoutFilesOf(folder)) {
        auto e = AddFromFile(f);
        errors.insert(errors.end(), e.begin(), e.end());
    }
    return errors;
}

// Also true for an indexed file that may turn out not to parse.
bool LayoutLibrary::Contains(std::string_view name) const { return DeclaredBy(name).has_value(); }

std::vector<std::string> LayoutLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, spec] : _state->layouts) out.push_back(name);
    for (const auto& [name, unread] : _state->unread) out.push_back(name);
    // Each map is sorted by itself, but the two lists joined are not.
    std::sort(out.begin(), out.end());
    return out;
}

// Types the layout adds itself, each once and in the order first met. Templates are not followed,
// and components that overrides merely change are left out, because they belong to the template.
// An indexed layout is parsed by this call.
std::vector<const ComponentTypeInfo*> LayoutLibrary::OwnComponentTypes(std::string_view name,
                                                                       std::vector<std::string>& errors) const {
    std::vector<const ComponentTypeInfo*> out;
    const auto layout = FindLayout(*_state, name, errors);
    if (!layout) return out;
    auto add = [&](const std::vector<ComponentSpec>& specs) {
        for (const auto& spec : specs)
            if (spec.info && std::find(out.begin(), out.end(), spec.info) == out.end()) out.push_back(spec.info);
    };
    // A std::function, since the lambda has to call itself for children and for those added by
    // overrides.
    std::function<void(const NodeSpec&)> walk = [&](const NodeSpec& node) {
        add(node.components);
        for (const auto& child : node.children) walk(child);
        for (const auto& ov : node.overrides) {
            add(ov.addComponents);
            for (const auto& child : ov.addChildren) walk(child);
        }
    };
    walk(layout->root);
    return out;
}

// Gives a complete tree or null with at least one new error. Errors already in the caller's list
// do not count against this layout.
GameObject* LayoutLibrary::TryInstantiate(std::string_view name, Scene& scene, GameObject* parent,
                                          std::vector<std::string>& errors, Activation activation) const {
    const std::size_t before = errors.size();
    const auto keep = FindLayout(*_state, name, errors);  // alive while building
    if (!keep) {
        if (errors.size() == before) errors.push_back("no layout named '" + std::string(name) + "'");
        return nullptr;
    }
    Builder builder(*_state, scene, errors);
    GameObject* root = builder.Build(*keep, parent);
    if (!root) return nullptr;
    if (errors.size() != before) {
        // A tree with a problem in any part, nested copies included, is removed whole.
        scene.engine().Destroy(*root);
        return nullptr;
    }
    // Other activation values return the root as Build left it, so the caller can prepare it
    // first.
    if (activation == Activation::AsWritten) root->SetActive(keep->root.active.value_or(true));
    return root;
}

// The throwing form of TryInstantiate; the exception carries all the problems found.
GameObject& LayoutLibrary::Instantiate(std::string_view name, Scene& scene, GameObject* parent) const {
    std::vector<std::string> errors;
    GameObject* root = TryInstantiate(name, scene, parent, errors);
    if (!root) throw LayoutError(std::move(errors));
    return *root;
}

// The prefab shares the state, not the library, so it may outlive the library and sees layouts
// added later. The name is looked up on each call, so a missing layout throws then and not here.
Prefab LayoutLibrary::PrefabFor(std::string name) const {
    auto state = _state;
    return [state, name](Scene& scene, GameObject* parent) -> GameObject& {
        LayoutLibrary view(state);
        return view.Instantiate(name, scene, parent);
    };
}

// Parses a folder and builds each layout that parsed, which also finds problems that parsing
// cannot see, such as references or override paths that lead nowhere.
std::vector<std::string> CheckLayoutFolder(const std::filesystem::path& folder,
                                           std::shared_ptr<const ComponentRegistry> registry, Scene& scene) {
    LayoutLibrary library(std::move(registry));
    std::vector<std::string> errors = library.AddFolder(folder);
    const auto names = library.names();
    if (names.empty() && errors.empty()) errors.push_back("layout folder '" + folder.string() + "' holds no layout files");
    GameObject& scratch = scene.CreateObject("__LayoutCheck");
    // The layouts are built as written, so their roots may turn themselves on; the inactive parent
    // keeps them from becoming active in the scene.
    scratch.SetActive(false);
    for (const auto& name : names) library.TryInstantiate(name, scene, &scratch, errors);
    // Takes the successfully built trees along, as they are its children.
    scene.engine().Destroy(scratch);
    return errors;
}

}  // namespace engine::ui
