/*
 * Reads the text form of a controller into states and transitions, and answers lookups on them.
 * Parse goes line by line: it cuts the comment, splits the rest into words and lets the first word
 * choose what is read. The first bad line ends it with an error and no description. Transitions
 * and the default may name states written further down, because Check compares names only after
 * the last line. Check needs no text, so it also serves descriptions built in code.
 */
#include "engine/anim/AnimatorDescription.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace engine::anim {

namespace {

// The words are views into the line and last only as long as its text. Runs of blanks give no
// empty words, and '\r' counts as a blank, so text with Windows line ends reads the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole word must be a finite number: "0.5s" fails because reading stops at the s, an
    // empty word gives an error code, and "inf" is read but refused.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "key=value" -> (key, value); a bare word -> (word, "").
std::pair<std::string_view, std::string_view> KeyValue(std::string_view word) {
    const auto eq = word.find('=');
    if (eq == std::string_view::npos) return {word, {}};
    // Split at the first '=', so the value may contain others. "loop=" comes out the same as
    // "loop".
    return {word.substr(0, eq), word.substr(eq + 1)};
}

// An event waits here until its line is read through, since length= may come after event= and @end
// needs the final length.
struct PendingEvent {
    std::string name;
    std::optional<double> time;  // none: at the end of the clip
};

}  // namespace

// The pointer leads into the states vector, so adding or removing states can leave it dangling.
const AnimatorState* AnimatorDescription::FindState(std::string_view name) const {
    for (const auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

const AnimatorState* AnimatorDescription::EntryState() const {
    // A default name that matches no state gives null, not the first state.
    if (!defaultState.empty()) return FindState(defaultState);
    return states.empty() ? nullptr : &states.front();
}

double AnimatorDescription::LongestClipLength() const {
    double longest = 0.0;
    for (const auto& state : states) longest = std::max(longest, state.length);
    return longest;
}

std::string AnimatorDescription::Check() const {
    std::set<std::string_view> names;
    for (const auto& state : states) {
        if (state.name.empty()) return "a state without a name";
        // The set refuses a name it already holds; lookups by name would only ever find the first
        // of two.
        if (!names.insert(state.name).second) return "two states named '" + state.name + "'";
        // Written as a negated comparison so that NaN fails too.
        if (!(state.length >= 0) || !std::isfinite(state.length)) return "state '" + state.name + "' has a bad length";
        // Both ends count as inside, so a clip of length 0 can still carry marks at 0.
        for (const auto& event : state.events)
            if (!(event.time >= 0) || event.time > state.length)
                return "event '" + event.name + "' lies outside the clip of '" + state.name + "'";
    }
    if (!defaultState.empty() && !names.contains(defaultState)) return "no state '" + defaultState + "' to start in";
    for (const auto& t : transitions) {
        if (!t.from.empty() && !names.contains(t.from)) return "a transition from an unknown state '" + t.from + "'";
        if (!names.contains(t.to)) return "a transition to an unknown state '" + t.to + "'";
        if (t.conditions.empty() && !t.atEnd) return "a transition to '" + t.to + "' without a condition";
    }
    return {};
}

AnimatorParseResult AnimatorDescription::Parse(std::string_view text) {
    AnimatorDescription description;
    int lineNumber = 0;
    // Reads lineNumber at the time of the call, so the message names the line being parsed.
    auto fail = [&](const std::string& message) {
        return AnimatorParseResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + message};
    };
    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        // Without a newline the count is npos, which takes all the remaining text as the last
        // line.
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // A '#' starts a comment even inside a word, so names cannot contain one.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;

        if (words[0] == "state") {
            if (words.size() < 2) return fail("a state needs a name");
            AnimatorState state;
            state.name = std::string(words[1]);
            std::vector<PendingEvent> events;
            for (std::size_t i = 2; i < words.size(); ++i) {
                const auto [key, value] = KeyValue(words[i]);
                if (key == "loop" && value.empty()) {
                    state.loop = true;
                } else if (key == "length" || key == "speed") {
                    const auto number = Number(value);
                    if (!number || *number < 0) return fail("'" + std::string(key) + "' needs a number of 0 or more");
                    (key == "length" ? state.length : state.speed) = *number;
                } else if (key == "event") {
                    const auto at = value.rfind('@');
                    if (at == std::string_view::npos || at == 0) return fail("an event is written name@time or name@end");
                    PendingEvent event{std::string(value.substr(0, at)), std::nullopt};
                    const auto when = value.substr(at + 1);
                    if (when != "end") {
                        event.time = Number(when);
                        if (!event.time || *event.time < 0) return fail("bad event time '" + std::string(when) + "'");
                    }
                    events.push_back(std::move(event));
                } else {
                    return fail("unknown state setting '" + std::string(words[i]) + "'");
                }
            }
            for (auto& event : events) {
                const double time = event.time.value_or(state.length);
                if (time > state.length) return fail("event '" + event.name + "' lies after the end of its clip");
                state.events.push_back({std::move(event.name), time});
            }
            // The animator walks this list from front to back, so time order here is the order of
            // the events in a step. The stable sort keeps events of equal time as written.
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const AnimationEventMark& a, const AnimationEventMark& b) { return a.time < b.time; });
            // Check would find this too, but here the message can name the line.
            if (description.FindState(state.name)) return fail("two states named '" + state.name + "'");
            description.states.push_back(std::move(state));
        } else if (words[0] == "default") {
            if (words.size() != 2) return fail("default takes one state name");
            // A later default line replaces an earlier one.
            description.defaultState = std::string(words[1]);
        } else if (words[0] == "transition") {
            if (words.size() < 4 || words[2] != "->") return fail("a transition is written: transition FROM -> TO ...");
            AnimatorTransition transition;
            // The star becomes an empty from, the form FindTransition and Check take as any state.
            transition.from = words[1] == "*" ? std::string() : std::string(words[1]);
            transition.to = std::string(words[3]);
            for (std::size_t i = 4; i < words.size(); ++i) {
                const auto [key, value] = KeyValue(words[i]);
                if (key == "end" && value.empty()) {
                    transition.atEnd = true;
                } else if (key == "trigger" && !value.empty()) {
                    transition.conditions.push_back({AnimatorCondition::Kind::Trigger, std::string(value)});
                } else if (key == "when" && !value.empty()) {
                    // when=!moving gives IsFalse on "moving"; a lone '!' leaves no name and is
                    // refused.
                    const bool negated = value.front() == '!';
                    const auto name = negated ? value.substr(1) : value;
                    if (name.empty()) return fail("'when' needs a parameter name");
                    transition.conditions.push_back(
                        {negated ? AnimatorCondition::Kind::IsFalse : AnimatorCondition::Kind::IsTrue, std::string(name)});
                } else {
                    return fail("unknown transition setting '" + std::string(words[i]) + "'");
                }
            }
            description.transitions.push_back(std::move(transition));
        } else {
            return fail("unknown line kind '" + std::string(words[0]) + "'");
        }
    }
    // What is wrong across lines belongs to no single one, so the message is passed on as Check
    // words it.
    if (auto problem = description.Check(); !problem.empty()) return AnimatorParseResult{std::nullopt, problem};
    return AnimatorParseResult{std::move(description), {}};
}

}  // namespace engine::anim
