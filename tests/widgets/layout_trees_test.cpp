// The table's repeated layouts (the night dialogs, the moderator dialog, the gift picker, the
// seat containers, the footer and the header over the layouts the modes share) build the very
// trees they built when every copy was written out: each instantiated layout is dumped
// (objects, flags, components, geometry and every property a layout set) and the dump's hash
// compared with the one of the written-out form.
//
// A layout whose dump differs has it written to layout-trees/<name>.txt under the working
// folder, to diff against a dump of the previous revision (MAFIA_WRITE_LAYOUT_TREES=1 writes
// every dump). After an intended change to one of these layouts, its hash is updated here.

#include "widgets_support.hpp"

#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

using namespace WidgetsTest;

namespace {

namespace fs = std::filesystem;
using engine::ui::LayoutValue;

// FNV-1a, 64 bits: the same on every platform and run.
std::uint64_t Hash(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::string Number(double d) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, end);
}

std::string Text(const LayoutValue& v) {
    switch (v.kind()) {
        case LayoutValue::Kind::Null: return "null";
        case LayoutValue::Kind::Bool: return v.asBool() ? "true" : "false";
        case LayoutValue::Kind::Number: return Number(v.asNumber());
        case LayoutValue::Kind::String: return '"' + v.asString() + '"';
        case LayoutValue::Kind::Array: {
            std::string out = "[";
            for (const auto& item : v.asArray()) out += (out.size() > 1 ? "," : "") + Text(item);
            return out + "]";
        }
        case LayoutValue::Kind::Object: {
            std::string out = "{";
            for (const auto& [key, item] : v.asObject()) out += (out.size() > 1 ? "," : "") + key + ":" + Text(item);
            return out + "}";
        }
    }
    return "?";
}

// Every property value a layout gives a component, the last one kept (an override after the
// template's own value). RectTransforms are dumped from their resulting geometry instead.
using Recorded = std::map<const engine::Component*, std::map<std::string, std::string>>;

std::shared_ptr<engine::ui::ComponentRegistry> RecordingRegistry(const std::shared_ptr<Recorded>& recorded) {
    auto registry = Mafia::Presentation::Installers::MakeClientComponentRegistry();
    for (const auto& type : registry->typeNames()) {
        if (type == "RectTransform") continue;
        // The registry is this test's own: its setters are wrapped to note what they are given.
        auto& info = const_cast<engine::ui::ComponentTypeInfo&>(*registry->Find(type));
        for (auto& [name, setter] : info.properties) {
            setter = [recorded, key = type + "." + name, inner = setter](engine::Component& component,
                                                                        const LayoutValue& value,
                                                                        const engine::ui::LayoutContext& context) {
                (*recorded)[&component][key] = Text(value);
                return inner(component, value, context);
            };
        }
    }
    return registry;
}

std::string Vec(engine::ui::Vector2 v) { return "(" + Number(v.x) + "," + Number(v.y) + ")"; }

void Dump(const engine::GameObject& object, const std::string& path, const Recorded& recorded, std::ostream& out) {
    out << path << (object.activeSelf() ? "" : " (inactive)");
    if (object.tag() != "Untagged") out << " tag=" << object.tag();
    out << " [" << engine::ui::ComponentListOf(object) << "]\n";
    if (const auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
        const auto scale = rect->localScale();
        out << "  rect anchors " << Vec(rect->anchorMin()) << Vec(rect->anchorMax()) << " pivot " << Vec(rect->pivot())
            << " at " << Vec(rect->anchoredPosition()) << " size " << Vec(rect->sizeDelta()) << " scale ("
            << Number(scale.x) << "," << Number(scale.y) << "," << Number(scale.z) << ") rotation "
            << Number(rect->localEulerAngles().z) << "\n";
    }
    for (const auto& component : object.components()) {
        auto it = recorded.find(component);
        if (it == recorded.end()) continue;
        for (const auto& [key, value] : it->second) out << "  " << key << " = " << value << "\n";
    }
    for (const auto& child : object.children()) Dump(*child, path + "/" + child->name(), recorded, out);
}

}  // namespace

TEST(LayoutTrees, TheRepeatedTableLayoutsBuildTheTreesTheyBuiltWrittenOut) {
    const fs::path root = LayoutsFolder("");
    ASSERT_FALSE(root.empty());
    auto recorded = std::make_shared<Recorded>();
    engine::ui::LayoutLibrary library(RecordingRegistry(recorded));
    std::vector<fs::path> folders{root};
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin() + 1, folders.end());
    for (const auto& folder : folders) {
        const auto problems = library.AddFolder(folder);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    enginetest::TestEngine te;
    auto& scratch = te.scene().CreateObject("scratch");
    scratch.SetActive(false);  // nothing wakes: the dump sees the trees as the layouts make them
    const bool writeAll = std::getenv("MAFIA_WRITE_LAYOUT_TREES") != nullptr;
    const struct {
        const char* layout;
        std::uint64_t hash;
    } cases[] = {
        {"Game/RolePlayingNatoChooseDialogBox", 0xf11076bd1434a3a8ull},
        {"Game/RolePlayingGunDialogBox", 0x0a19b4554465aacbull},
        {"Game/RolePlayingModeratorDialogBox", 0xcd1594091f6137e1ull},
        {"Game/GiftPicker", 0xa9b34f34d4563b3cull},
        {"Game/Seats/RolePlaying6", 0x12e1547650d62091ull},
        {"Game/Seats/RolePlaying7", 0x1d8cf9cba4e13461ull},
        {"Game/Seats/RolePlaying8", 0xea4664e203df53f0ull},
        {"Game/Seats/RolePlaying9", 0x207d637b5c0726d0ull},
        {"Game/Seats/RolePlaying10", 0xab2cf134b1958ec0ull},
        {"Game/Seats/RolePlaying11", 0xecaf1157c897fa34ull},
        {"Game/Seats/RolePlaying12_13_14", 0x7df813fbc30d64f3ull},
        {"Game/Seats/RolePlaying15_16", 0x0ad7fa325eb903acull},
        // Over the footer every mode shares: the governor's button and then the interrogation
        // buttons (which only the modes that interrogate add) come last.
        {"Table/RolePlayingFooter", 0x6f018f55d15c507cull},
        {"Table/RolePlayingHeader", 0x36997c4847ff6ec7ull},
        {"Table/RolePlayingRoleDetails", 0x27cd776f985eebe6ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        recorded->clear();
        std::vector<std::string> errors;
        auto* made = library.TryInstantiate(c.layout, te.scene(), &scratch, errors);
        ASSERT_NE(made, nullptr) << (errors.empty() ? "" : errors.front());
        std::ostringstream dump;
        Dump(*made, made->name(), *recorded, dump);
        const auto hash = Hash(dump.str());
        const bool same = hash == c.hash;
        EXPECT_TRUE(same) << "the tree differs (its hash is now 0x" << std::hex << hash << std::dec
                          << "); its dump is in layout-trees/ under " << fs::current_path();
        if (same && !writeAll) continue;
        std::string file = std::string(c.layout).substr(std::string(c.layout).find('/') + 1);
        std::replace(file.begin(), file.end(), '/', '-');
        fs::create_directories("layout-trees");
        std::ofstream(fs::path("layout-trees") / (file + ".txt"), std::ios::binary) << dump.str();
    }
}
