#pragma once
// A compact JSON writer appending to a string: no whitespace, keys and values in the order
// they are written. Commas are placed by the writer.
//
//   std::string out;
//   JsonWriter w(out);
//   w.BeginObject(); w.Key("type"); w.Int(1); w.Key("arguments"); w.BeginArray(); w.String("x");
//   w.EndArray(); w.EndObject();                                   // {"type":1,"arguments":["x"]}
//
// Numbers: integers exactly; floats and doubles in the shortest text that reads back to the
// same value (std::to_chars: 12.5, 0.1, 1e+300); a NaN or an infinity, which JSON cannot
// express, is written as null. Strings are UTF-8; bytes that are not valid UTF-8 are written as
// U+FFFD so the output is always valid JSON. Raw() appends text that must already be one
// complete JSON value.

#include <cstdint>
#include <string>
#include <string_view>

namespace Mafia::Services::Serialization {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : _out(out), _start(out.size()) {}

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Double(double value);
    void Float(float value);
    void String(std::string_view utf8);
    void Raw(std::string_view json);

    void BeginObject();
    void Key(std::string_view name);
    // A key already quoted and followed by its colon ("name":), known to need no escaping.
    void QuotedKey(std::string_view quotedKeyAndColon) {
        Separate();
        _out.append(quotedKeyAndColon);
    }
    void EndObject() { _out.push_back('}'); }
    void BeginArray();
    void EndArray() { _out.push_back(']'); }

    std::string& output() { return _out; }

private:
    // A value or a key follows a value already written at this level: put a comma first.
    void Separate() {
        if (_out.size() == _start) return;
        const char last = _out.back();
        if (last != '[' && last != '{' && last != ':') _out.push_back(',');
    }

    std::string& _out;
    std::size_t _start;
};

}  // namespace Mafia::Services::Serialization
