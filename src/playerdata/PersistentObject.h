#pragma once
// One stored record of the player's profile: the record in memory together with the JSON text that belongs to
// it, under one backend key. Each stored record class derives from it and supplies the two conversions; most use
// the stored JSON form through PersistentRecord. The persistence service registers each record's loader and
// listens to OnChange, so every notification writes the record's text to the backend.
//
// Contract: JsonValue() is none until the record is loaded, saved or assigned, so callers can tell a record that
// the backend never held. Value() is live: changing it in place writes nothing until Save(). In every notifying
// operation the record and its text are stored first and the listeners run after.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
// GCC 12 reports a false -Warray-bounds in the inlined copy of a long field name into the written document.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include "platform/json/Json.h"
#pragma GCC diagnostic pop

namespace game {

/// Record loaders by key, in registration order. Each returns what it mended in the record it read (see Mend), empty
/// when nothing.
using PersistentObjectLoaders = platform::OrderedMap<std::string, std::function<std::string(const std::string&)>>;
/// Writes one key with a record's text.
using PersistentObjectWriter = std::function<void(const std::string& key, const std::string& json)>;

template <class T>
class PersistentObject {
public:
    using ValueType = T;

    PersistentObject(std::string key, T defaultValue) : key_(std::move(key)), value_(std::move(defaultValue)) {}
    virtual ~PersistentObject() = default;
    PersistentObject(const PersistentObject&) = delete;
    PersistentObject& operator=(const PersistentObject&) = delete;

    /// Called with the record's new JSON text after each notified change.
    platform::Event<std::string> OnChange;

    const std::string& Key() const { return key_; }
    T& Value() { return value_; }
    const T& Value() const { return value_; }
    /// Replaces the record and notifies, unless its JSON text equals the current text.
    void SetValue(T value) {
        std::string json = ToJson(value);
        if (jsonValue_ && json == *jsonValue_) return;
        value_ = std::move(value);
        jsonValue_ = json;
        OnChange.Raise(json);
    }

    const std::optional<std::string>& JsonValue() const { return jsonValue_; }
    /// Reads the record from `json` and notifies, unless the text equals the current text. A text that does not
    /// read throws and changes nothing.
    void SetJsonValue(const std::string& json) {
        if (jsonValue_ && json == *jsonValue_) return;
        value_ = FromJson(json);
        jsonValue_ = json;
        OnChange.Raise(json);
    }

    /// The start-up load: reads the record from `json` without notifying, mends it (Mend) and returns what was
    /// mended, empty when nothing. FromJson sees the record held before. A text that does not read throws and
    /// changes nothing.
    std::string Set(const std::string& json) {
        T loaded = FromJson(json);
        std::string mended = Mend(loaded);
        value_ = std::move(loaded);
        jsonValue_ = json;
        return mended;
    }

    /// Registers this record's loader under its key and makes every notification call `save`. Throws
    /// std::logic_error when the key is registered already.
    void Setup(PersistentObjectLoaders& loaders, PersistentObjectWriter save) {
        if (loaders.contains(key_)) throw std::logic_error("The stored key " + key_ + " is registered twice.");
        loaders.insert_or_assign(key_, [this](const std::string& json) { return Set(json); });
        OnChange.Add([key = key_, save = std::move(save)](std::string json) { save(key, json); });
    }

    /// Writes the current record, whether or not its text changed.
    void Save() {
        std::string json = ToJson(value_);
        jsonValue_ = json;
        OnChange.Raise(json);
    }

    virtual std::string ToJson(const T& value) const = 0;
    /// Throws platform::json::Error (naming the key and the place) for a text it cannot read.
    virtual T FromJson(const std::string& value) = 0;
    /// Gives a field that reads but holds nothing the game can use its default, and names each such field with
    /// its place; empty when every field is sound.
    virtual std::string Mend(T& /*value*/) { return {}; }

protected:
    std::string key_;
    T value_;
    std::optional<std::string> jsonValue_;
};

/// A record kept in the stored JSON form: compact, declared order, enumerations as numbers, absent lists as [].
template <class T>
class PersistentRecord : public PersistentObject<T> {
public:
    using PersistentObject<T>::PersistentObject;

    std::string ToJson(const T& value) const override { return platform::json::ToStored(value); }
    T FromJson(const std::string& value) override { return platform::json::FromStored<T>(value, this->key_); }
};

}  // namespace game
