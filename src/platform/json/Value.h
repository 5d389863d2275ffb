#pragma once
// A parsed JSON document held loosely, for code that reads JSON of any shape (merge patches, service replies,
// the driver's tuning overrides) and as the common ground of the typed readers and writers. Object members keep
// their document order. Numbers remember whether they were whole, and the text they were read from, so that
// 32-bit floats read back exactly.
//
// Parsing never recurses, so hostile text cannot overflow the stack: documents nested deeper than MaxDepth,
// malformed or truncated text and invalid UTF-8 all throw json::Error.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/Error.h"

namespace platform::json {

enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };

inline constexpr int MaxDepth = 256;

class Value {
public:
    using Member = std::pair<std::string, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : type_(Type::Bool), bool_(value) {}
    Value(int value) : Value(static_cast<std::int64_t>(value)) {}
    Value(unsigned value) : Value(static_cast<std::int64_t>(value)) {}
    Value(long long value) : Value(static_cast<std::int64_t>(value)) {}
    Value(std::int64_t value);
    Value(std::uint64_t value);
    Value(float value);
    Value(double value);
    Value(std::string value) : type_(Type::String), text_(std::move(value)) {}
    Value(std::string_view value) : Value(std::string(value)) {}
    Value(const char* value) : Value(std::string(value)) {}
    static Value Array() { return WithType(Type::Array); }
    static Value Object() { return WithType(Type::Object); }
    /// A number kept with the exact text it was read from.
    static Value NumberText(std::string text, double value, bool whole, std::int64_t integer);

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    // Reading a value of another type throws json::Error.
    bool AsBool() const;
    double AsDouble() const;
    /// Whether the number is whole and fits 64 bits (1, 1.0 and 1e3 are; 1.5 is not).
    bool IsWhole() const { return type_ == Type::Number && whole_; }
    std::int64_t AsInt64() const;  // throws unless IsWhole
    /// The number as a float, read from its own text where it has one.
    float AsFloat() const;
    const std::string& AsString() const;

    /// Elements of an array or members of an object; empty for anything else.
    std::size_t Size() const;
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    void Add(Value item);  // makes a null into an array
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    /// The member with that key (the last one, if the text repeated it), or null.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Replaces the member in place or adds it at the end; makes a null into an object.
    Value& Set(std::string_view key, Value value);
    bool Remove(std::string_view key);

    /// JSON pointer lookup ("" is the whole document, "/items/3/name", with ~0 and ~1 escapes); null if absent.
    const Value* At(std::string_view pointer) const;
    Value* At(std::string_view pointer);

    /// Short text for messages: a string quoted (and cut at 40 characters), a number as written, "a list"...
    std::string Describe() const;

    bool operator==(const Value& other) const;

private:
    static Value WithType(Type type) {
        Value v;
        v.type_ = type;
        return v;
    }

    Type type_ = Type::Null;
    bool bool_ = false;
    bool whole_ = false;
    bool single_ = false;  // written as a 32-bit float
    std::int64_t integer_ = 0;
    double number_ = 0;
    std::string text_;  // a string's value, or a number's source text
    std::vector<Value> items_;
    std::vector<Member> members_;
};

/// Parses a whole document; `name` (the tuning key, the stored key) opens any error message.
Value Parse(std::string_view text, std::string_view name = {});
/// Compact text, or indented by two spaces per level.
std::string Write(const Value& value, bool indented = false);

/// Applies a JSON merge patch: members of an object patch are merged in, a null member removes the target's,
/// and any other patch replaces the target.
void MergePatch(Value& target, const Value& patch);
/// The same on text, giving indented text.
std::string MergePatch(std::string_view target, std::string_view patch, std::string_view name = {});
/// Merges the patch into the place the pointer names. A missing last step in an existing object is created;
/// any other missing place throws json::Error.
std::string MergePatchAt(std::string_view target, std::string_view pointer, std::string_view patch,
                         std::string_view name = {});

}  // namespace platform::json
