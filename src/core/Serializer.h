#pragma once
// Records to bytes, files and text and back.
//
// A serialized record is JSON that names its type and holds its fields by name: {"type": "Vantoro::Carrom::
// PlayerData", "record": {...}}. Reading asks for a type: the bytes are read as that type when they name it, or
// when their record holds every field of it, so a saved record of a derived type (the carrom profile) reads as its
// base (the account profile). Anything else, damaged bytes included, reads as nothing.
//
// Files are <data folder>/<fileName>.dat, the name made into one file name of that folder, and are replaced
// atomically. The compressed text form is Base64 of one complete gzip member of the serialized bytes.

#include "engine/Codec.h"
#include "engine/Log.h"
#include "engine/Record.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

class Serializer {
public:
    // The largest record that Unzip unpacks; the profile with a picture is far below it.
    static constexpr std::size_t MAX_UNZIPPED = std::size_t{8} * 1024 * 1024;

    // Creates or replaces the file; false (and logged) when it could not be written, in which case the record in
    // memory is still the current one.
    template <typename T>
    static bool Save(const T& t, std::string_view fileName) {
        bool saved = WriteFile(fileName, Serialize(t));
        if (saved)
            Log::Info("SAVING: {0}", TypeName<T>());
        return saved;
    }

    // The record in the file; when there is no file yet, t, which is saved under the name first. Nothing when the
    // file holds no record of this type.
    template <typename T>
    static std::optional<T> Load(const T& t, std::string_view fileName) {
        auto bytes = ReadFile(fileName);
        if (!bytes) {
            Save(t, fileName);
            return t;
        }
        return Deserialize<T>(*bytes);
    }

    template <typename T>
    static std::vector<std::uint8_t> Serialize(const T& objectToWrite) {
        Json envelope = Json::Object();
        envelope.Set("type", std::string(TypeName<T>()));
        envelope.Set("record", ToJson(objectToWrite));
        auto text = envelope.Dump();
        return {text.begin(), text.end()};
    }

    template <typename T>
    static std::optional<T> Deserialize(std::span<const std::uint8_t> arr) {
        auto record = ReadEnvelope(arr, TypeName<T>(), FieldNames<T>());
        if (!record)
            return std::nullopt;
        T result{};
        FromJson(*record, result);
        return result;
    }

    template <typename T>
    static std::string Zip(const T& objectToEncode) {
        return Codec::Base64Encode(Codec::GzipCompress(Serialize(objectToEncode)));
    }

    template <typename T>
    static std::optional<T> Unzip(std::string_view compressed) {
        auto packed = Codec::Base64Decode(compressed);
        if (!packed)
            return std::nullopt;
        auto bytes = Codec::GzipDecompress(*packed, MAX_UNZIPPED);
        if (!bytes)
            return std::nullopt;
        return Deserialize<T>(*bytes);
    }

    // The path a file name is saved under; empty when there is no data folder or the name is too long.
    static std::string PathOf(std::string_view fileName);

    // The type's full name as the compiler writes it.
    template <typename T>
    static constexpr std::string_view TypeName() {
        std::string_view name = __PRETTY_FUNCTION__;
        auto start = name.find("T = ") + 4;
        auto end = name.find_first_of(";]", start);
        return name.substr(start, end - start);
    }

private:
    template <typename T>
    static std::vector<std::string> FieldNames() {
        std::vector<std::string> names;
        T probe{};
        RecordFields(probe, [&](const char* name, auto&) { names.emplace_back(name); });
        return names;
    }

    static bool WriteFile(std::string_view fileName, const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view fileName);
    // The record object of the bytes when they hold a record of the wanted type (see above).
    static std::optional<Json> ReadEnvelope(std::span<const std::uint8_t> bytes, std::string_view typeName,
                                            const std::vector<std::string>& fields);
};

// A position that can be saved with a record.
struct Vector3Serializable {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3Serializable() = default;
    explicit Vector3Serializable(glm::vec3 position) { SetPosition(position); }

    glm::vec3 GetPosition() const { return {x, y, z}; }
    void SetPosition(glm::vec3 position) {
        x = position.x;
        y = position.y;
        z = position.z;
    }
    std::string ToString() const;
    bool operator==(const Vector3Serializable&) const = default;

    VANTORO_RECORD(Vector3Serializable, x, y, z)
};

} // namespace Vantoro
