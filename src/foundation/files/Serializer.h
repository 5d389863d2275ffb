#pragma once
// Writes one value to a file in a small self-describing binary form and reads it back: the magic "BCSR", the
// value's type name and its stored JSON, each length-prefixed. Load gives none for a missing file, a value of
// another type or any fault (the fault goes to the silent log); Save lets its faults reach the caller.

#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "foundation/logging/HSDebug.h"
#include "platform/json/Json.h"

namespace game {

class Serializer {
public:
    template <class T>
    static void Save(const std::string& filename, const T& data) {
        std::ofstream out(filename, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("Cannot open " + filename + " for writing");
        out.write(kMagic, 4);
        WriteText(out, typeid(T).name());
        WriteText(out, platform::json::ToStored(data));
        if (!out.flush()) throw std::runtime_error("Cannot write " + filename);
    }

    template <class T>
    static std::optional<T> Load(const std::string& filename) {
        std::ifstream in(filename, std::ios::binary);
        if (!in) return std::nullopt;
        try {
            char magic[4] = {};
            if (!in.read(magic, 4) || std::string(magic, 4) != std::string(kMagic, 4))
                throw std::runtime_error(filename + " is not a serialized value");
            if (ReadText(in) != typeid(T).name()) return std::nullopt;
            return platform::json::FromStored<T>(ReadText(in), filename);
        } catch (const std::exception& e) {
            Logging::Log(e.what());
            return std::nullopt;
        }
    }

private:
    static constexpr const char kMagic[4] = {'B', 'C', 'S', 'R'};

    static void WriteText(std::ofstream& out, const std::string& text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        const unsigned char length[4] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                                         static_cast<unsigned char>(size >> 16),
                                         static_cast<unsigned char>(size >> 24)};
        out.write(reinterpret_cast<const char*>(length), 4);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    static std::string ReadText(std::ifstream& in) {
        unsigned char length[4] = {};
        if (!in.read(reinterpret_cast<char*>(length), 4)) throw std::runtime_error("a serialized value ends early");
        const std::uint32_t size = length[0] | (length[1] << 8) | (length[2] << 16) | (std::uint32_t{length[3]} << 24);
        std::string text(size, '\0');
        if (size > 0 && !in.read(text.data(), size)) throw std::runtime_error("a serialized value ends early");
        return text;
    }
};

}  // namespace game
