/*
 * Holds typed values in a sorted map and mirrors them in one text file that ends with a checksum.
 * Construction reads the file, and Parse checks the last line before it trusts an entry; a file
 * that fails is set aside and the map starts empty. Setters and deletions change only the map and
 * raise _dirty. Save, which the destructor also calls, writes the text from Serialize and lowers
 * the flag only after the write succeeded. Serialize and Parse must agree byte for byte, so a
 * change of format has to be made in both.
 */
#include "engine/platform/Preferences.hpp"

#include "engine/crypto/Crypto.hpp"

#include <charconv>
#include <system_error>
#include <utility>

namespace engine::platform {

namespace {

// The store file, one entry per line:
//   preferences 1
//   s <key>TAB<text>      i <key>TAB<decimal>      f <key>TAB<shortest round-trip decimal>
//   end <SHA-256 in hex of every byte before this line>
// Keys and texts escape backslash, tab, line feed and carriage return as \\ \t \n \r.
constexpr std::string_view kHeader = "preferences 1";
constexpr std::string_view kEnd = "end ";

// A raw tab would end the key and a raw line feed the entry, so neither may reach the file. The
// backslash is doubled so that a text holding a backslash followed by t does not come back as a
// tab.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

// The strict inverse of AppendEscaped: a raw tab or carriage return, an unknown escape or a lone
// backslash at the end fails. On failure the output may hold part of the text. A raw line feed
// needs no test, because Parse has already split the lines there.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t' || c == '\r') return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// The number must fill the whole text: "12" is read, while "12x" stops at the x and fails. A value
// outside the type, such as 3000000000 for an int32, fails through res.ec.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc{} && res.ptr == text.data() + text.size();
}

template <class T>
void AppendNumber(std::string& out, T value) {
    // An int32 takes at most 11 characters ("-2147483648") and the shortest form of a float also
    // fits easily, so the result's error code is not consulted.
    char buf[64];
    const auto res = std::to_chars(std::begin(buf), std::end(buf), value);
    out.append(buf, res.ptr);
}

// Takes one line without its line feed. The shortest valid entry has three characters, kind, space
// and tab, and stands for an empty text under an empty key. The map is touched only once the whole
// line has been accepted.
bool ParseEntry(std::string_view line, Preferences::Map& values, std::string& reason) {
    if (line.size() < 3 || line[1] != ' ') {
        reason = "malformed entry";
        return false;
    }
    const char kind = line[0];
    line.remove_prefix(2);
    // The first tab is the separator, since a tab inside the key was escaped. A second raw tab
    // lands in the value and makes it fail there.
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        reason = "malformed entry";
        return false;
    }
    std::string key;
    if (!Unescape(line.substr(0, tab), key)) {
        reason = "malformed key";
        return false;
    }
    const std::string_view raw = line.substr(tab + 1);
    Preferences::Value value;
    if (kind == 's') {
        std::string text;
        if (!Unescape(raw, text)) {
            reason = "malformed text value";
            return false;
        }
        value = std::move(text);
    } else if (kind == 'i') {
        std::int32_t n = 0;
        if (!ParseNumber(raw, n)) {
            reason = "malformed integer value";
            return false;
        }
        value = n;
    } else if (kind == 'f') {
        float f = 0;
        if (!ParseNumber(raw, f)) {
            reason = "malformed float value";
            return false;
        }
        value = f;
    } else {
        reason = "unknown entry kind";
        return false;
    }
    // emplace leaves an existing entry alone and reports it. Serialize walks a map with unique
    // keys, so a repeated key cannot come from it.
    if (!values.emplace(std::move(key), std::move(value)).second) {
        reason = "duplicate key";
        return false;
    }
    return true;
}

}  // namespace

// Load runs in the body because it needs _path and _warn. The directory is not created here; that
// waits for a Save with something to write.
Preferences::Preferences(const DataDirectory& directory, PreferencesOptions options)
    : _directory(directory), _path(directory.PathFor(options.fileName)), _warn(std::move(options.warn)) {
    Load();
}

Preferences::~Preferences() {
    if (_dirty && !Save()) Warn("preferences: unsaved changes were lost on shutdown");
}

void Preferences::Warn(std::string_view text) const {
    if (_warn) _warn(text);
}

// The map is ordered by key, so equal contents give the same text and the same checksum, whatever
// the order of the calls that filled it.
std::string Preferences::Serialize(const Map& values) {
    std::string out;
    out += kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out += "s ";
            AppendEscaped(out, key);
            out += '\t';
            AppendEscaped(out, *text);
        } else if (const auto* n = std::get_if<std::int32_t>(&value)) {
            out += "i ";
            AppendEscaped(out, key);
            out += '\t';
            AppendNumber(out, *n);
        } else {
            out += "f ";
            AppendEscaped(out, key);
            out += '\t';
            AppendNumber(out, std::get<float>(value));
        }
        out += '\n';
    }
    // The digest is taken before the end line is added and covers the header and the entries,
    // including the last line feed. Parse hashes exactly the same bytes.
    const auto digest = crypto::Sha256(std::string_view(out));
    out += kEnd;
    out += crypto::ToHex(digest);
    out += '\n';
    return out;
}

// Checks the end line and checksum first, then the header, then the entries. Each failure leaves
// the map empty, so a caller never sees half a store.
bool Preferences::Parse(std::string_view text, Map& values, std::string& reason) {
    values.clear();
    if (text.size() < 2 || text.back() != '\n') {
        reason = "truncated";
        return false;
    }
    // The search starts before the final line feed and so finds the one ahead of the last line.
    // For "ab\ncd\n" (6 bytes) it starts at 4 and finds 2; the end line is then "cd" and the body
    // "ab\n".
    const std::size_t lastStart = text.rfind('\n', text.size() - 2);
    const std::size_t endStart = lastStart == std::string_view::npos ? 0 : lastStart + 1;
    const std::string_view endLine = text.substr(endStart, text.size() - 1 - endStart);
    const std::string_view body = text.substr(0, endStart);
    if (endLine.substr(0, kEnd.size()) != kEnd) {
        reason = "truncated";
        return false;
    }
    if (endLine.substr(kEnd.size()) != crypto::ToHex(crypto::Sha256(body))) {
        reason = "checksum mismatch";
        return false;
    }
    std::size_t pos = 0;
    bool header = true;
    while (pos < body.size()) {
        // A body that is not empty ends with a line feed, so the search always finds one and pos
        // finishes exactly at the body's size.
        const std::size_t eol = body.find('\n', pos);
        const std::string_view line = body.substr(pos, eol - pos);
        pos = eol + 1;
        if (header) {
            if (line != kHeader) {
                reason = "unknown format";
                return false;
            }
            header = false;
            continue;
        }
        if (!ParseEntry(line, values, reason)) {
            values.clear();
            return false;
        }
    }
    // Reached with header still set when the body is empty, that is, when the file holds nothing
    // but a matching end line.
    if (header) {
        reason = "unknown format";
        return false;
    }
    return true;
}

// Leaves _dirty false on every path, so even after a recovery no new file is written until a value
// changes.
void Preferences::Load() {
    RemoveStaleTemporaries(_path);
    std::error_code error;
    const auto text = ReadWholeFile(_path, error);
    if (!text && IsMissing(error)) {
        _loadResult = PreferencesLoad::NoFile;
        return;
    }
    std::string reason;
    if (text && Parse(*text, _values, reason)) {
        _loadResult = PreferencesLoad::Loaded;
        return;
    }
    // Without a text Parse never ran, so the reason has to come from the read error.
    if (!text) reason = "unreadable: " + error.message();

    _values.clear();
    _loadResult = PreferencesLoad::Recovered;
    const std::string name = _path.filename().string();
    const std::error_code moveError = SetAside(_path);
    std::string warning = "preferences: store file " + name + " is damaged (" + reason + "); starting empty; ";
    if (moveError)
        warning += "it could not be moved aside: " + moveError.message();
    else
        warning += "the damaged file was kept as " + SetAsidePath(_path).filename().string();
    Warn(warning);
}

// Setting the same value of the same kind again leaves _dirty alone and spares a write. A
// different kind replaces the old one: an integer 1 set over the text "1" turns the entry into an
// integer.
template <class T>
void Preferences::Set(std::string_view key, T value) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), Value(std::move(value)));
    } else {
        const T* old = std::get_if<T>(&it->second);
        if (old != nullptr && *old == value) return;
        it->second = std::move(value);
    }
    _dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::string(defaultValue);
}

// No conversion takes place: get_if gives null for another kind, so a stored float 2.0 read here
// yields the default.
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* n = std::get_if<std::int32_t>(&it->second)) return *n;
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

// Removing an absent key changes nothing, so it does not mark the store for writing.
void Preferences::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

// The directory comes first because the atomic write needs an existing parent. Both early failures
// leave _dirty set, which is what makes a later call try again.
bool Preferences::Save() {
    if (!_dirty) return true;
    if (const auto error = _directory.EnsureCreated()) {
        Warn("preferences: cannot create the data directory: " + error.message());
        return false;
    }
    if (const auto error = WriteFileAtomically(_path, Serialize(_values))) {
        Warn("preferences: cannot write " + _path.filename().string() + ": " + error.message());
        return false;
    }
    _dirty = false;
    return true;
}

}  // namespace engine::platform
