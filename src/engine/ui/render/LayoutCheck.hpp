#pragma once
// A check of what the canvas shows, as the accessibility scanners of the phone platforms do,
// from the scene's own rectangles and colours (never from pixels):
//   - "contrast": a text whose colour against what is drawn under it is below 4.5:1;
//   - "small target": a usable button (one a tap at its middle reaches), field or drop-down smaller than 48 by 48 canvas units;
//   - "overlapping targets": two usable targets that overlap, neither inside the other (as a
//     child, or wholly within its rectangle, as a card's own button on the card);
//   - "covered control": an active, interactable control (a selectable) whose centre is under
//     something that hands a tap there to another handler, by the rule a press follows (a
//     sibling drawn over it, a child with a handler of its own); the detail names what covers
//     it. A transparent control counts (the tap area laid over a card is what a finger aims
//     for); one faded out by its canvas group, masked out of a list's viewport or with its
//     centre off the screen does not, nor a backdrop (a control over the whole screen, which
//     takes the taps beside what it backs). A control under an open dialog or list is covered
//     on purpose: what covers it belongs to a branch that holds a tap target over the whole
//     screen (its backdrop), and it is not reported;
//   - "sprite without picture": a sprite with no image file and no picture in the table;
//   - "clipped text": a text that needs more room than its box gives, by the headless measure;
//   - "overlapping texts": two texts whose letters (as the measure and their alignment place
//     them) overlap.
// Each finding names the object (its path for targets, its name for drawn items).

#include "engine/ui/render/DrawList.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ui::render {

struct LayoutFinding {
    std::string kind;    // "contrast", "small target", "overlapping targets", "covered control",
                         // "sprite without picture", "clipped text", "overlapping texts"
    std::string object;  // the object's path or name
    std::string detail;
    std::string Line() const { return kind + ": " + object + (detail.empty() ? "" : " (" + detail + ")"); }
};

// The WCAG contrast ratio of two opaque colours (1 to 21).
float ContrastRatio(Color a, Color b);

// `sprites`: the folder of sprite files; `background`: what the canvas is cleared to.
std::vector<LayoutFinding> CheckLayout(Engine& engine, const std::filesystem::path& sprites,
                                       Color background = Color::black());

}  // namespace engine::ui::render
