/*
 * Turns a table size and a 1-based seat number into layout objects, using child pointers gathered
 * by Bind. Bind has to run first: until then Arrow and Place return null, ShowArrow changes
 * nothing and MoveVertically returns false. ShowArrow finds its target through Arrow,
 * MoveVertically through Place.
 */
#include "Scripts/Presentation/Main/Game/Table/SeatDialogPlaces.hpp"

#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::Game::Table {

std::vector<engine::GameObject*> SeatDialogPlaces::Children(engine::GameObject* list) {
    std::vector<engine::GameObject*> out;
    if (!list) return out;
    for (auto* child : list->children()) out.push_back(child);
    return out;
}

void SeatDialogPlaces::Bind(engine::ui::FieldBinder& binder) {
    for (int size = kSmallest; size <= kLargest; ++size) {
        engine::GameObject* list = nullptr;
        binder.Bind("_" + std::to_string(size) + "Arrows", list);
        // Size 6 fills slot 0 and size 16 slot 10, the offset Arrow uses to read them back.
        _arrows[static_cast<std::size_t>(size - kSmallest)] = Children(list);
    }
    // Emptied so that a second Bind does not append: Place needs _places[i] to match _lists[i].
    _places.clear();
    for (const auto& l : _lists) {
        engine::GameObject* list = nullptr;
        binder.Bind(l.name, list);
        _places.push_back(Children(list));
    }
}

engine::GameObject* SeatDialogPlaces::Arrow(int count, int number) const {
    // Checked before the casts: a count of 5 would give -1, a huge index once unsigned.
    if (count < kSmallest || count > kLargest || number < 1) return nullptr;
    const auto& arrows = _arrows[static_cast<std::size_t>(count - kSmallest)];
    return static_cast<std::size_t>(number) <= arrows.size() ? arrows[static_cast<std::size_t>(number - 1)] : nullptr;
}

void SeatDialogPlaces::ShowArrow(int count, int number) const {
    // Covers all sizes, so an arrow left from another table size goes too.
    for (const auto& arrows : _arrows)
        for (auto* arrow : arrows) arrow->SetActive(false);
    if (auto* arrow = Arrow(count, number)) arrow->SetActive(true);
}

engine::GameObject* SeatDialogPlaces::Place(int count, int number) const {
    if (count < kSmallest || count > kLargest || number < 1) return nullptr;
    for (std::size_t i = 0; i < _lists.size() && i < _places.size(); ++i) {
        // The first range holding the count decides; if its list is too short, later overlapping
        // lists are not tried.
        if (count < _lists[i].fromSize || count > _lists[i].toSize) continue;
        const auto& places = _places[i];
        return static_cast<std::size_t>(number) <= places.size() ? places[static_cast<std::size_t>(number - 1)]
                                                                 : nullptr;
    }
    return nullptr;
}

bool SeatDialogPlaces::MoveVertically(engine::GameObject& dialog, int count, int number) const {
    auto* place = Place(count, number);
    auto* from = place ? place->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* to = dialog.GetComponent<engine::ui::RectTransform>();
    if (!from || !to) return false;
    auto position = to->position();
    position.y = from->position().y;
    to->set_position(position);
    return true;
}

}  // namespace Mafia::Presentation::Main::Game::Table
