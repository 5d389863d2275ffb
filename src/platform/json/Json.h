#pragma once
// Typed JSON in the game's two forms, derived from the field lists (Fields.h) and member lists (Enum.h).
//
// Tuning form, for files a designer edits: FromTuning<T>(text) and ToTuning(value), indented by two spaces.
//   Members go by field name; a missing member keeps the record's default and an unknown one is ignored.
//   Enumerations read from a number (named or not) or a name (exact case first, then any case), as values and as
//   map keys; they are written by name where they have one. OrderedMap keeps the document's order of keys, whole
//   numbers, texts or enumerations. An absent list differs from an empty one: std::optional<std::vector<T>>
//   reads null as nothing and [] as an empty list, and writes nothing as null (a missing member keeps the default).
// Stored form, for the profile: FromStored<T>(text) and ToStored(value), compact. Declared order with base fields
//   first, enumerations as numbers, an absent list written [] and a missing list read as empty; unknown members
//   are ignored.
// Both: bool, int and the other integers, float (read exactly from its text), double, std::string, DateTime
//   (local ISO text), TimeSpan ("[-][d.]hh:mm:ss[.fffffff]"), records, std::vector, std::optional, std::shared_ptr
//   (null is empty) and json::Value. A number written as text ("12") is read as a number. JSON has no NaN or
//   infinity: such a float or double is written null, and null reads back into a float or double as NaN.
//
// A list or map in the tuning form holds at most kMaxTuningRows entries: a designer's table is far smaller, and one
// that is not would only stall whatever walks it. Stored lists are the player's own and have no such bound.
//
// Any fault throws json::Error naming the document and the place: `Heroes: items[3].m_Level: expected a number,
// got "abc"`. The document is read whole first, so a malformed one changes nothing.

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TimeSpan.h"
#include "platform/json/Enum.h"
#include "platform/json/Error.h"
#include "platform/json/Fields.h"
#include "platform/json/Value.h"

namespace platform::json {

enum class Form : std::uint8_t { Tuning, Stored };

inline constexpr std::size_t kMaxTuningRows = 10'000;

/// Where a reader is in the document: a chain of member names and list indices, kept on the stack.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;

    Path Member(std::string_view name) const { return Path{this, name, 0, false}; }
    Path Index(std::size_t i) const { return Path{this, {}, i, true}; }
    /// "items[3].m_Level"; empty at the root.
    std::string Text() const;
};

struct Context {
    Form form = Form::Tuning;
    std::string_view name;

    [[noreturn]] void Fail(const Path& path, std::string_view message) const;
    [[noreturn]] void Expected(const Path& path, std::string_view what, const Value& got) const;
    /// Fails a list or map of `count` entries that its form does not allow.
    void CheckEntries(const Path& path, std::size_t count) const;
};

/// How one type reads and writes. Specialised below for every supported type.
template <class T>
struct Codec;

/// Called for a member that the document lacks; most types keep their default.
template <class T>
void ReadMissing(T& out, const Context& ctx) {
    if constexpr (requires { Codec<T>::Missing(out, ctx); }) Codec<T>::Missing(out, ctx);
}

template <>
struct Codec<bool> {
    static void Read(const Value& v, bool& out, const Context& ctx, const Path& path) {
        if (v.IsBool()) {
            out = v.AsBool();
        } else if (auto parsed = v.IsString() ? ParseBool(v.AsString()) : std::nullopt) {
            out = *parsed;
        } else {
            ctx.Expected(path, "true or false", v);
        }
    }
    static Value Write(bool in, const Context&) { return Value(in); }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Codec<T> {
    static void Read(const Value& v, T& out, const Context& ctx, const Path& path) {
        std::int64_t whole = 0;
        if (v.IsNumber()) {
            if (!v.IsWhole()) ctx.Expected(path, "a whole number", v);
            whole = v.AsInt64();
        } else if (auto parsed = v.IsString() ? ParseInt64(v.AsString()) : std::nullopt) {
            whole = *parsed;
        } else {
            ctx.Expected(path, "a number", v);
        }
        if (!InRange(whole)) ctx.Fail(path, "number out of range: " + v.Describe());
        out = static_cast<T>(whole);
    }
    static Value Write(T in, const Context&) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= 8) {
            return Value(static_cast<std::uint64_t>(in));
        } else {
            return Value(static_cast<std::int64_t>(in));
        }
    }

private:
    static bool InRange(std::int64_t whole) {
        if constexpr (std::is_signed_v<T>) {
            return whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max();
        } else {
            return whole >= 0 && static_cast<std::uint64_t>(whole) <= std::numeric_limits<T>::max();
        }
    }
};

template <>
struct Codec<float> {
    static void Read(const Value& v, float& out, const Context& ctx, const Path& path) {
        if (v.IsNull()) {
            out = std::numeric_limits<float>::quiet_NaN();  // how a NaN or an infinity is written
        } else if (v.IsNumber()) {
            out = v.AsFloat();
        } else if (auto parsed = v.IsString() ? ParseFloat(v.AsString()) : std::nullopt) {
            out = *parsed;
        } else {
            ctx.Expected(path, "a number", v);
        }
    }
    static Value Write(float in, const Context&) { return Value(in); }
};

template <>
struct Codec<double> {
    static void Read(const Value& v, double& out, const Context& ctx, const Path& path) {
        if (v.IsNull()) {
            out = std::numeric_limits<double>::quiet_NaN();  // how a NaN or an infinity is written
        } else if (v.IsNumber()) {
            out = v.AsDouble();
        } else if (auto parsed = v.IsString() ? ParseDouble(v.AsString()) : std::nullopt) {
            out = *parsed;
        } else {
            ctx.Expected(path, "a number", v);
        }
    }
    static Value Write(double in, const Context&) { return Value(in); }
};

template <>
struct Codec<std::string> {
    static void Read(const Value& v, std::string& out, const Context& ctx, const Path& path) {
        if (v.IsString())
            out = v.AsString();
        else if (v.IsNull())
            out.clear();
        else
            ctx.Expected(path, "a text", v);
    }
    static Value Write(const std::string& in, const Context&) { return Value(in); }
};

template <>
struct Codec<DateTime> {
    static void Read(const Value& v, DateTime& out, const Context& ctx, const Path& path);
    static Value Write(const DateTime& in, const Context& ctx);
};

template <>
struct Codec<TimeSpan> {
    static void Read(const Value& v, TimeSpan& out, const Context& ctx, const Path& path);
    static Value Write(const TimeSpan& in, const Context& ctx);
};

template <>
struct Codec<Value> {
    static void Read(const Value& v, Value& out, const Context&, const Path&) { out = v; }
    static Value Write(const Value& in, const Context&) { return in; }
};

template <ListedEnum E>
struct Codec<E> {
    using Underlying = std::underlying_type_t<E>;

    static void Read(const Value& v, E& out, const Context& ctx, const Path& path) {
        if (v.IsString()) {
            if (auto named = EnumFromName<E>(v.AsString())) {
                out = *named;
                return;
            }
            if (auto number = ParseInt64(v.AsString())) {
                out = FromNumber(*number, v, ctx, path);
                return;
            }
            ctx.Expected(path, "a name of " + std::string(EnumTypeName<E>()), v);
        }
        if (!v.IsNumber() || !v.IsWhole())
            ctx.Expected(path, "a name or number of " + std::string(EnumTypeName<E>()), v);
        out = FromNumber(v.AsInt64(), v, ctx, path);
    }
    static Value Write(E in, const Context& ctx) {
        if (ctx.form == Form::Tuning) {
            std::string_view name = EnumName(in);
            if (!name.empty()) return Value(name);
        }
        return Value(static_cast<std::int64_t>(static_cast<Underlying>(in)));
    }
    static E FromNumber(std::int64_t number, const Value& v, const Context& ctx, const Path& path) {
        if (number < static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()) ||
            (number > 0 && static_cast<std::uint64_t>(number) > std::numeric_limits<Underlying>::max()))
            ctx.Fail(path, "number out of range for " + std::string(EnumTypeName<E>()) + ": " + v.Describe());
        return static_cast<E>(static_cast<Underlying>(number));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& v, std::vector<T>& out, const Context& ctx, const Path& path) {
        out.clear();
        if (v.IsNull()) return;
        if (!v.IsArray()) ctx.Expected(path, "a list", v);
        ctx.CheckEntries(path, v.Size());
        out.reserve(v.Size());
        std::size_t i = 0;
        for (const Value& item : v.Items()) {
            T element{};
            Codec<T>::Read(item, element, ctx, path.Index(i++));
            out.push_back(std::move(element));
        }
    }
    static Value Write(const std::vector<T>& in, const Context& ctx) {
        Value list = Value::Array();
        list.Items().reserve(in.size());
        for (const auto& item : in) list.Items().push_back(Codec<T>::Write(item, ctx));
        return list;
    }
    static void Missing(std::vector<T>& out, const Context& ctx) {
        if (ctx.form == Form::Stored) out.clear();
    }
};

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& v, std::optional<T>& out, const Context& ctx, const Path& path) {
        if (v.IsNull()) {
            if (IsList<T> && ctx.form == Form::Stored)
                out.emplace();
            else
                out.reset();
            return;
        }
        T inner{};
        Codec<T>::Read(v, inner, ctx, path);
        out = std::move(inner);
    }
    static Value Write(const std::optional<T>& in, const Context& ctx) {
        if (in) return Codec<T>::Write(*in, ctx);
        if (IsList<T> && ctx.form == Form::Stored) return Value::Array();
        return Value();
    }
    static void Missing(std::optional<T>& out, const Context& ctx) {
        if (IsList<T> && ctx.form == Form::Stored) out.emplace();
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& v, std::shared_ptr<T>& out, const Context& ctx, const Path& path) {
        if (v.IsNull()) {
            out.reset();
            return;
        }
        auto fresh = std::make_shared<T>();
        Codec<T>::Read(v, *fresh, ctx, path);
        out = std::move(fresh);
    }
    static Value Write(const std::shared_ptr<T>& in, const Context& ctx) {
        return in ? Codec<T>::Write(*in, ctx) : Value();
    }
};

/// How a map's keys read and write as member names.
template <class K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static std::string Read(const std::string& key, const Context&, const Path&) { return key; }
    static std::string Write(const std::string& key, const Context&) { return key; }
};

template <class K>
requires(std::integral<K> && !std::same_as<K, bool>) struct KeyCodec<K> {
    static K Read(const std::string& key, const Context& ctx, const Path& path) {
        K out{};
        Codec<K>::Read(Value(key), out, ctx, path);
        return out;
    }
    static std::string Write(K key, const Context&) { return std::to_string(key); }
};

template <ListedEnum E>
struct KeyCodec<E> {
    static E Read(const std::string& key, const Context& ctx, const Path& path) {
        E out{};
        Codec<E>::Read(Value(key), out, ctx, path);
        return out;
    }
    static std::string Write(E key, const Context& ctx) {
        Value v = Codec<E>::Write(key, ctx);
        return v.IsString() ? v.AsString() : v.Describe();
    }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void Read(const Value& v, OrderedMap<K, V>& out, const Context& ctx, const Path& path) {
        out.clear();
        if (v.IsNull()) return;
        if (!v.IsObject()) ctx.Expected(path, "an object", v);
        ctx.CheckEntries(path, v.Members().size());
        for (const Value::Member& member : v.Members()) {
            Path at = path.Member(member.first);
            K key = KeyCodec<K>::Read(member.first, ctx, at);
            V value{};
            Codec<V>::Read(member.second, value, ctx, at);
            out.insert_or_assign(key, std::move(value));
        }
    }
    static Value Write(const OrderedMap<K, V>& in, const Context& ctx) {
        Value object = Value::Object();
        for (const auto& [key, value] : in) object.Set(KeyCodec<K>::Write(key, ctx), Codec<V>::Write(value, ctx));
        return object;
    }
};

template <Record T>
struct Codec<T> {
    static void Read(const Value& v, T& out, const Context& ctx, const Path& path) {
        if (v.IsNull()) return;
        if (!v.IsObject()) ctx.Expected(path, "an object", v);
        auto visit = [&](std::string_view name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if (const Value* member = v.Find(name))
                Codec<Field>::Read(*member, field, ctx, path.Member(name));
            else
                ReadMissing(field, ctx);
        };
        T::JsonFieldsOf(out, visit);
    }
    static Value Write(const T& in, const Context& ctx) {
        Value object = Value::Object();
        auto visit = [&](std::string_view name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            object.Members().emplace_back(std::string(name), Codec<Field>::Write(field, ctx));
        };
        T::JsonFieldsOf(in, visit);
        return object;
    }
};

/// Reads a parsed document into `out`, which keeps whatever the document does not set.
template <class T>
void ReadInto(const Value& document, T& out, Form form, std::string_view name = {}) {
    Context ctx{form, name};
    Codec<T>::Read(document, out, ctx, Path{});
}

template <class T>
Value ToValue(const T& value, Form form) {
    return Codec<T>::Write(value, Context{form, {}});
}

template <class T>
T FromTuning(std::string_view text, std::string_view name = {}) {
    T out{};
    ReadInto(Parse(text, name), out, Form::Tuning, name);
    return out;
}

template <class T>
std::string ToTuning(const T& value) {
    return Write(ToValue(value, Form::Tuning), true);
}

template <class T>
T FromStored(std::string_view text, std::string_view name = {}) {
    T out{};
    ReadInto(Parse(text, name), out, Form::Stored, name);
    return out;
}

template <class T>
std::string ToStored(const T& value) {
    return Write(ToValue(value, Form::Stored), false);
}

}  // namespace platform::json
