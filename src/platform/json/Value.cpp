/*
 * Turns JSON text into a tree of Value nodes and back, with pointer lookup and merge patches on
 * top. Parse feeds parser events to Builder, which hangs each finished value on the innermost open
 * container; Write walks the tree recursively and appends to one string. A number carries a
 * double, an optional exact integer and optional source text, and readers pick whichever loses
 * least. The text form of MergePatch goes through MergePatchAt, which parses both inputs, finds
 * the place, merges there and writes the whole document again.
 */
#include "platform/json/Value.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/json/Depth.h"

namespace platform::json {
namespace {

[[noreturn]] void Fail(std::string_view name, const std::string& message) {
    throw Error(name.empty() ? message : std::string(name) + ": " + message);
}

// Builds a Value from the parser's events, refusing to go deeper than MaxDepth. The parser itself keeps its own
// stack, so nothing here recurses.
class Builder {
public:
    using Json = nlohmann::json;

    Value root;
    std::string error;

    bool null() { return Put(Value()); }
    bool boolean(bool v) { return Put(Value(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Value(static_cast<std::int64_t>(v))); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Value(static_cast<std::uint64_t>(v))); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        // The bound sits just under 2^63 (about 9.223e18), so the cast to int64 stays in range.
        // "1e3" gives whole with 1000; "1.5" gives not whole with 0.
        bool whole = std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 9.2e18;
        return Put(Value::NumberText(text, v, whole, whole ? static_cast<std::int64_t>(v) : 0));
    }
    bool string(Json::string_t& v) { return Put(Value(std::move(v))); }
    // JSON text has no binary values. A false here would leave error empty, and Parse would then
    // report "not valid JSON".
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Value::Object()); }
    bool key(Json::string_t& k) {
        // Held until the member's value arrives. Put moves it out even when that value is a
        // container, before any inner key can overwrite it.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Value::Array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." -> "parse error at ..."
        if (std::size_t close = error.find("] "); close != std::string::npos) error.erase(0, close + 2);
        // Returning false makes sax_parse give up and return false, after which Parse throws with
        // the text kept in error.
        return false;
    }

private:
    // Returns the address of the stored value, never null, so the event handlers that return it as
    // bool tell the parser to go on.
    Value* Put(Value v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Value& parent = *stack_.back();
        if (parent.IsArray()) {
            parent.Items().push_back(std::move(v));
            return &parent.Items().back();
        }
        // Members are appended as they come; a repeated key is found by Find from the back.
        parent.Members().emplace_back(std::move(key_), std::move(v));
        return &parent.Members().back().second;
    }
    bool Open(Value v) {
        // Checked before Put, so 256 open containers are accepted and the 257th start stops the
        // parse.
        if (static_cast<int>(stack_.size()) >= MaxDepth) {
            error = TooDeepReason();
            return false;
        }
        // Stored pointers stay good because only the innermost open container grows. A vector that
        // reallocates holds closed children only, and none of those is on the stack.
        stack_.push_back(Put(std::move(v)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Value*> stack_;
    std::string key_;
};

void Escape(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void WriteTo(std::string& out, const Value& v, bool indented, int depth);

// Does nothing in compact mode, so callers need no branch. Items pass depth + 1 and the closing
// bracket passes depth, which lines it up with the line that opened it.
void NewLine(std::string& out, bool indented, int depth) {
    if (!indented) return;
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void WriteTo(std::string& out, const Value& v, bool indented, int depth) {
    switch (v.GetType()) {
        case Type::Null: out += "null"; break;
        case Type::Bool: out += v.AsBool() ? "true" : "false"; break;
        // Describe supplies the output here as well as the message text, so a change to how it
        // prints numbers changes written documents. A number parsed as "1.0" is written as "1.0",
        // not "1".
        case Type::Number: out += v.Describe(); break;
        case Type::String: Escape(out, v.AsString()); break;
        case Type::Array: {
            if (v.Items().empty()) {
                out += "[]";
                break;
            }
            out += '[';
            bool first = true;
            for (const Value& item : v.Items()) {
                if (!first) out += ',';
                first = false;
                NewLine(out, indented, depth + 1);
                WriteTo(out, item, indented, depth + 1);
            }
            NewLine(out, indented, depth);
            out += ']';
            break;
        }
        case Type::Object: {
            if (v.Members().empty()) {
                out += "{}";
                break;
            }
            out += '{';
            bool first = true;
            for (const Value::Member& member : v.Members()) {
                if (!first) out += ',';
                first = false;
                NewLine(out, indented, depth + 1);
                Escape(out, member.first);
                out += indented ? ": " : ":";
                WriteTo(out, member.second, indented, depth + 1);
            }
            NewLine(out, indented, depth);
            out += '}';
            break;
        }
    }
}

const char* TypeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Bool: return "a truth value";
        case Type::Number: return "a number";
        case Type::String: return "a text";
        case Type::Array: return "a list";
        case Type::Object: return "an object";
    }
    return "?";
}

[[noreturn]] void WrongType(const Value& v, const char* wanted) {
    throw Error(std::string("expected ") + wanted + ", got " + v.Describe());
}

// The next reference token of a pointer, unescaped; advances `pointer` past it.
std::string NextToken(std::string_view& pointer) {
    // The caller must have checked that the pointer starts with '/'. What is left afterwards is
    // empty or starts with '/' again, so "/a/" yields "a" and then an empty token.
    pointer.remove_prefix(1);  // the '/'
    std::size_t end = pointer.find('/');
    std::string_view raw = pointer.substr(0, end);
    pointer = end == std::string_view::npos ? std::string_view{} : pointer.substr(end);
    std::string token;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '~' && i + 1 < raw.size() && (raw[i + 1] == '0' || raw[i + 1] == '1')) {
            // Decoding in one pass keeps an unescaped '~' from being read again: "~01" becomes
            // "~1", not "/". A '~' followed by anything else is kept as it is.
            token += raw[++i] == '0' ? '~' : '/';
        } else {
            token += raw[i];
        }
    }
    return token;
}

// Accepts plain decimal digits only: "0" and "12" pass, while "01", "-", "3x" and a number too
// large for size_t are refused. Comparing with the array's size is left to At.
bool ArrayIndex(const std::string& token, std::size_t& index) {
    if (token.empty() || (token.size() > 1 && token[0] == '0')) return false;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), index);
    return ec == std::errc() && end == token.data() + token.size();
}

}  // namespace

Value::Value(std::int64_t value) : type_(Type::Number), whole_(true), integer_(value) {
    number_ = static_cast<double>(value);
    text_ = std::to_string(value);
}

Value::Value(std::uint64_t value) : type_(Type::Number) {
    number_ = static_cast<double>(value);
    // Above INT64_MAX the number counts as not whole, so AsInt64 throws, yet text_ still writes it
    // exactly, as with 18446744073709551615.
    whole_ = value <= static_cast<std::uint64_t>(INT64_MAX);
    integer_ = whole_ ? static_cast<std::int64_t>(value) : 0;
    text_ = std::to_string(value);
}

// Keeps no text. single_ makes Describe print the shortest form for a float, so 0.1f is written as
// 0.1 and not as the longer digits of its double.
Value::Value(float value) : type_(Type::Number), single_(true), number_(value) {
    whole_ = std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.2e18f;
    integer_ = whole_ ? static_cast<std::int64_t>(value) : 0;
}

Value::Value(double value) : type_(Type::Number), number_(value) {
    whole_ = std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.2e18;
    integer_ = whole_ ? static_cast<std::int64_t>(value) : 0;
}

Value Value::NumberText(std::string text, double value, bool whole, std::int64_t integer) {
    // The double constructor works out whole_ and integer_ too, but the caller's values replace
    // them. single_ stays false, which lets AsFloat go back to the text.
    Value v(value);
    v.text_ = std::move(text);
    v.whole_ = whole;
    v.integer_ = integer;
    return v;
}

bool Value::AsBool() const {
    if (type_ != Type::Bool) WrongType(*this, "a truth value");
    return bool_;
}

double Value::AsDouble() const {
    if (type_ != Type::Number) WrongType(*this, "a number");
    return number_;
}

std::int64_t Value::AsInt64() const {
    if (type_ != Type::Number) WrongType(*this, "a number");
    // Tested after the type, so 1.5 is reported as not a whole number while a string is reported
    // as not a number.
    if (!whole_) WrongType(*this, "a whole number");
    return integer_;
}

float Value::AsFloat() const {
    if (type_ != Type::Number) WrongType(*this, "a number");
    // Reading the text directly rounds once; going through the double would round twice and could
    // land on a neighbouring float. If the text does not convert, the double is narrowed instead.
    if (!single_ && !text_.empty()) {
        float f = 0;
        auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), f);
        if (ec == std::errc() && end == text_.data() + text_.size()) return f;
    }
    return static_cast<float>(number_);
}

const std::string& Value::AsString() const {
    if (type_ != Type::String) WrongType(*this, "a text");
    return text_;
}

std::size_t Value::Size() const {
    return type_ == Type::Array ? items_.size() : type_ == Type::Object ? members_.size() : 0;
}

// The Items and Members accessors don't check the type: for other kinds they hand out an empty
// vector, and pushing into it does not change type_. Add and Set are what turn a null into a
// container.
const std::vector<Value>& Value::Items() const {
    return items_;
}
std::vector<Value>& Value::Items() {
    return items_;
}
const std::vector<Value::Member>& Value::Members() const {
    return members_;
}
std::vector<Value::Member>& Value::Members() {
    return members_;
}

void Value::Add(Value item) {
    if (type_ == Type::Null) type_ = Type::Array;
    if (type_ != Type::Array) WrongType(*this, "a list");
    items_.push_back(std::move(item));
}

const Value* Value::Find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    // Searching from the back makes the last of several equal keys win: {"a":1,"a":2} gives 2.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is sound because this object is not const here.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Value::Set(std::string_view key, Value value) {
    if (type_ == Type::Null) type_ = Type::Object;
    if (type_ != Type::Object) WrongType(*this, "an object");
    // The member keeps its position in the document. The returned reference lasts only until
    // members_ next grows or shrinks.
    if (Value* existing = Find(key)) return *existing = std::move(value);
    members_.emplace_back(std::string(key), std::move(value));
    return members_.back().second;
}

bool Value::Remove(std::string_view key) {
    auto before = members_.size();
    // Erases every copy of the key. Dropping only the last would let Find uncover an earlier one.
    std::erase_if(members_, [&](const Member& m) { return m.first == key; });
    return members_.size() != before;
}

const Value* Value::At(std::string_view pointer) const {
    const Value* at = this;
    // An empty pointer returns this value itself, and a failed Find ends the loop with null.
    // "/items/3/name" goes through Find("items"), then index 3, then Find("name").
    while (at && !pointer.empty()) {
        if (pointer[0] != '/') return nullptr;
        std::string token = NextToken(pointer);
        if (at->IsObject()) {
            at = at->Find(token);
        } else if (std::size_t index = 0; at->IsArray() && ArrayIndex(token, index) && index < at->items_.size()) {
            at = &at->items_[index];
        } else {
            return nullptr;
        }
    }
    return at;
}

Value* Value::At(std::string_view pointer) {
    return const_cast<Value*>(std::as_const(*this).At(pointer));
}

std::string Value::Describe() const {
    switch (type_) {
        case Type::Bool: return bool_ ? "true" : "false";
        case Type::Number: {
            if (!text_.empty()) return text_;
            // JSON has no NaN or infinity, so Write puts null for them.
            if (!std::isfinite(number_)) return "null";
            char buffer[64];
            auto result = single_ ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(number_))
                                  : std::to_chars(buffer, buffer + sizeof buffer, number_);
            return std::string(buffer, result.ptr);
        }
        case Type::String: {
            std::string out;
            Escape(out, text_.size() > 40 ? text_.substr(0, 40) + "..." : text_);
            return out;
        }
        default: return TypeName(type_);
    }
}

bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: return bool_ == other.bool_;
        // Comparing integers keeps large values apart: 9007199254740993 and 9007199254740992 are
        // the same double but differ here. 1 and 1.0 are equal, since source text is not compared.
        case Type::Number: return whole_ && other.whole_ ? integer_ == other.integer_ : number_ == other.number_;
        case Type::String: return text_ == other.text_;
        case Type::Array: return items_ == other.items_;
        // Members are compared in order, so {"a":1,"b":2} and {"b":2,"a":1} are not equal.
        case Type::Object: return members_ == other.members_;
    }
    return false;
}

// Scans once without recursion or allocation, counting brackets outside strings. It does not check
// that brackets match or that the text is JSON.
bool NestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // and expose brackets inside it to the count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string TooDeepReason() {
    return "nested deeper than " + std::to_string(MaxDepth) + " levels";
}

Value Parse(std::string_view text, std::string_view name) {
    Builder builder;
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    // error is filled by parse_error or by the depth check in Open. Throwing here discards
    // whatever part of the tree was built.
    if (!ok) Fail(name, builder.error.empty() ? "not valid JSON" : builder.error);
    return std::move(builder.root);
}

std::string Write(const Value& value, bool indented) {
    std::string out;
    WriteTo(out, value, indented, 0);
    return out;
}

// The patch must not be part of the target, since the target is rewritten while the patch is still
// being read. Arrays are replaced whole, never merged item by item.
void MergePatch(Value& target, const Value& patch) {
    if (!patch.IsObject()) {
        target = patch;
        return;
    }
    if (!target.IsObject()) target = Value::Object();
    for (const Value::Member& member : patch.Members()) {
        if (member.second.IsNull()) {
            target.Remove(member.first);
        } else {
            Value* existing = target.Find(member.first);
            // Starting from null and merging, instead of copying the member, strips nested nulls:
            // {"a":{"b":null,"c":1}} applied to {} gives {"a":{"c":1}}.
            if (!existing) existing = &target.Set(member.first, Value());
            MergePatch(*existing, member.second);
        }
    }
}

std::string MergePatch(std::string_view target, std::string_view patch, std::string_view name) {
    return MergePatchAt(target, "", patch, name);
}

std::string MergePatchAt(std::string_view target, std::string_view pointer, std::string_view patch,
                         std::string_view name) {
    Value document = Parse(target, name);
    // Gives the patch its own label, so an error tells which of the two texts was malformed.
    Value change = Parse(patch, std::string(name.empty() ? "patch" : std::string(name) + " patch"));
    Value* place = document.At(pointer);
    if (!place && !pointer.empty()) {
        std::size_t slash = pointer.rfind('/');
        // For "/a/b" the parent is "/a" and the last step "/b"; for "/b" the parent is the
        // document itself. Only an object parent gains a member, so an index past the end of an
        // array ends in Fail.
        Value* parent = document.At(pointer.substr(0, slash));
        std::string_view last = pointer.substr(slash);
        if (parent && parent->IsObject()) place = &parent->Set(NextToken(last), Value());
    }
    if (!place) Fail(name, "no place at " + std::string(pointer));
    MergePatch(*place, change);
    return Write(document, true);
}

}  // namespace platform::json
