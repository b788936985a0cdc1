/*
 * Converts the player state to and from a stream of keyed fields and holds the current record.
 * Writing and reading share the GameStateFields table and choose the code for a field by the type
 * of its member. The forms of Deserialize that return a new record go through Create, which makes
 * it `instance`; the others fill the record they are given. Weapons, suits and achievements exist
 * both as static sets and as lists in the record, so callers run BeforeSerialization before
 * writing and AfterDeserialization after reading: the conversion itself does neither.
 */
#include "state/GameState.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <type_traits>
#include <variant>

#include "platform/core/Exceptions.h"
#include "state/GameStateFields.h"
#include "state/ProtoReader.h"
#include "state/ProtoWriter.h"

namespace Zelkor {

using State::GameStateFields;
using State::ProtoReader;
using State::ProtoWriter;

std::shared_ptr<GameState> GameState::instance;
double GameState::LocalToday = 0;
// These sets are static and belong to no single record: AfterDeserialization on another record
// replaces what they hold.
std::set<std::string> GameState::OwnedWeapons;
std::set<std::string> GameState::OwnedSuits;
std::set<GameState::Achievement> GameState::EarnedAchievements;

namespace {

// Strips the const and the reference that decltype finds on `value`, so the same type tests serve
// the const record being written and the one being read.
template <class T>
using MemberType = std::remove_cvref_t<T>;

template <class T>
constexpr bool IsEnum = std::is_enum_v<T>;

// Writes one field of the table: scalars always, texts when present, lists element by
// element.
void WriteField(ProtoWriter& writer, const GameStateFields::Field& field, const GameState& record) {
    const std::uint32_t wireType = GameStateFields::WireType(field);
    // The table holds pointers to members in a variant. The visit turns the field's choice at run
    // time into a type known at compile time, and `if constexpr` compiles just the branch that
    // fits it.
    std::visit(
        [&](auto member) {
            const auto& value = record.*member;
            using T = MemberType<decltype(value)>;
            if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                // An absent text leaves no key, so it differs in the stream from an empty text,
                // which is written with its key.
                if (!value) return;
                writer.WriteKey(field.number, wireType);
                writer.WriteString(*value);
            } else if constexpr (std::is_same_v<T, bool>) {
                writer.WriteKey(field.number, wireType);
                writer.WriteBool(value);
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                writer.WriteKey(field.number, wireType);
                writer.WriteVarint(value);
            } else if constexpr (std::is_same_v<T, double>) {
                writer.WriteKey(field.number, wireType);
                writer.WriteDouble(value);
            } else if constexpr (std::is_same_v<T, float>) {
                writer.WriteKey(field.number, wireType);
                writer.WriteFloat(value);
            } else if constexpr (IsEnum<T>) {
                // Widened to 64 bits with its sign.
                writer.WriteKey(field.number, wireType);
                // For example, -1 becomes 0xFFFFFFFFFFFFFFFF, which takes ten bytes as a varint;
                // ReadEnum keeps the low 32 bits and gets -1 back.
                writer.WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                // Each element repeats the field's key, so an empty list writes nothing.
                for (const std::string& element : value) {
                    writer.WriteKey(field.number, wireType);
                    writer.WriteString(element);
                }
            } else if constexpr (std::is_same_v<T, std::vector<GameState::Achievement>>) {
                for (GameState::Achievement element : value) {
                    writer.WriteKey(field.number, wireType);
                    writer.WriteVarint(
                        static_cast<std::uint64_t>(static_cast<std::int64_t>(element)));
                }
            } else {
                // The last branch takes whatever type is left; the assertion stops the build if
                // the table gains a member type that has no code here.
                static_assert(std::is_same_v<T, std::optional<std::vector<std::uint32_t>>>);
                // An absent list and an empty one look the same in the stream, and PrepareLists
                // makes both an empty list when read.
                if (!value) return;
                for (std::uint32_t element : *value) {
                    writer.WriteKey(field.number, wireType);
                    writer.WriteVarint(element);
                }
            }
        },
        field.member);
}

// A number without a named constant is not rejected; it is stored as it came.
template <class E>
E ReadEnum(ProtoReader& reader) {
    // Read as 64 bits and narrowed to the enumeration's 32.
    return static_cast<E>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(reader.ReadUInt64())));
}

// Reads one value of the field into the record: scalars replace, lists append.
void ReadField(ProtoReader& reader, const GameStateFields::Field& field, GameState& record) {
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            using T = MemberType<decltype(value)>;
            if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                value = reader.ReadString();
            } else if constexpr (std::is_same_v<T, bool>) {
                value = reader.ReadBool();
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                value = reader.ReadUInt32();
            } else if constexpr (std::is_same_v<T, double>) {
                value = reader.ReadDouble();
            } else if constexpr (std::is_same_v<T, float>) {
                value = reader.ReadFloat();
            } else if constexpr (IsEnum<T>) {
                value = ReadEnum<T>(reader);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                value.push_back(reader.ReadString());
            } else if constexpr (std::is_same_v<T, std::vector<GameState::Achievement>>) {
                value.push_back(ReadEnum<GameState::Achievement>(reader));
            } else {
                static_assert(std::is_same_v<T, std::optional<std::vector<std::uint32_t>>>);
                const std::uint32_t element = reader.ReadUInt32();
                if (!value) value.emplace();
                value->push_back(element);
            }
        },
        field.member);
}

// The field whose one-byte key this is (fields 1 to 15 with their own wire type), or null.
const GameStateFields::Field* ShortKeyField(std::uint8_t byte) {
    // A set high bit means that the key goes on in the next byte.
    if (byte >= 0x80) return nullptr;
    const GameStateFields::Field* field = GameStateFields::ByNumber(byte >> 3);
    if (field == nullptr || field->number > 15) return nullptr;
    // For example, the byte 18 is field 2 with wire type 2, since 18 >> 3 is 2 and 18 & 7 is 2. If
    // the table gives that field another wire type, the result is null and Decode skips the value.
    return GameStateFields::WireType(*field) == (byte & 7u) ? field : nullptr;
}

// Decoding starts by giving the record every list, so even an empty stream leaves one.
void PrepareLists(GameState& record) {
    if (!record.FakeChallengers) record.FakeChallengers.emplace();
}

// Reads fields into the record until the end of the stream or, with a bound, until
// exactly `limit` bytes were consumed.
void Decode(ProtoReader& reader, GameState& record, std::optional<std::uint64_t> limit) {
    for (;;) {
        // The bound is tested between fields only. With a bound of 10, a field that ends at byte
        // 12 is read into the record first and then rejected here.
        if (limit) {
            if (reader.Consumed() == *limit) return;
            if (reader.Consumed() > *limit) throw Platform::FormatException("Read past max limit");
        }
        const std::optional<std::uint8_t> first = reader.ReadByteOrEnd();
        if (!first) {
            // The stream ended between two fields, which is the normal finish when no bound was
            // given.
            if (!limit) return;
            throw Platform::TruncationException(
                "The stream ended at byte " + std::to_string(reader.Consumed()) +
                " before the message's length of " + std::to_string(*limit) + " bytes");
        }
        if (const GameStateFields::Field* field = ShortKeyField(*first)) {
            ReadField(reader, *field, record);
            continue;
        }
        // The first byte has already left the stream, so it is handed over for the reader to
        // complete the key. The bytes 130 and 1 give 130, which is field 16 with wire type 2.
        const std::uint32_t key = reader.ReadUInt32(*first);
        const std::uint32_t number = key >> 3;
        const std::uint32_t wireType = key & 7;
        if (number == 0) {
            throw Platform::FormatException(
                "Invalid field id: 0, something went wrong in the stream");
        }
        const GameStateFields::Field* field = GameStateFields::ByNumber(number);
        // Fields 1 to 15 were handled above, so one that arrives here has the wrong wire type or a
        // key longer than one byte, and it is skipped like an unknown field.
        if (field != nullptr && number >= 16 && GameStateFields::WireType(*field) == wireType) {
            ReadField(reader, *field, record);
        } else {
            // Skipped values are not kept, so writing the record again leaves them out.
            reader.Skip(wireType);
        }
    }
}

std::shared_ptr<GameState> DecodeNew(std::istream& stream, std::optional<std::uint64_t> limit,
                                     bool lengthPrefixed) {
    // A stream that cannot be read at all fails before a record is made, so the current
    // record is not replaced by an empty one that would look partly read.
    ProtoReader reader(stream);
    // The new record becomes `instance` before its fields are read, so an exception from Decode
    // leaves a partly filled record as the current one.
    std::shared_ptr<GameState> record = GameState::Create();
    PrepareLists(*record);
    if (lengthPrefixed) limit = reader.ReadUInt32();
    // The prefix is not part of the message: the bound counts from after it.
    const std::uint64_t start = reader.Consumed();
    // A prefix of 300 takes two bytes, so start is 2 and the message ends at 302.
    if (limit) limit = *limit + start;
    Decode(reader, *record, limit);
    return record;
}

}  // namespace

std::shared_ptr<GameState> GameState::Create() {
    std::shared_ptr<GameState> record(new GameState());
    // Replaces the current record; the earlier one lives on only while someone else holds it.
    instance = record;
    return record;
}

// Fills the sets from this record's lists, replacing their content. Duplicates in a list collapse
// into one entry.
void GameState::AfterDeserialization() {
    OwnedWeapons.clear();
    OwnedWeapons.insert(_OwnedWeapons.begin(), _OwnedWeapons.end());
    OwnedSuits.clear();
    OwnedSuits.insert(_OwnedSuits.begin(), _OwnedSuits.end());
    EarnedAchievements =
        std::set<Achievement>(_EarnedAchievements.begin(), _EarnedAchievements.end());
}

// Rebuilds the lists from the sets, so they come out sorted and without duplicates, whatever order
// was read. A change made to a set is not written until this has run.
void GameState::BeforeSerialization() {
    _OwnedWeapons.assign(OwnedWeapons.begin(), OwnedWeapons.end());
    _OwnedSuits.assign(OwnedSuits.begin(), OwnedSuits.end());
    _EarnedAchievements =
        std::vector<Achievement>(EarnedAchievements.begin(), EarnedAchievements.end());
}

void GameState::Init() {
    AfterDeserialization();
}

// A MinAge of 0 counts as not set and takes the age given. After that it only rises and stays
// below a set MaxAge: with 13 and 18 stored, 16 raises the minimum to 16, while 12 or 18 changes
// nothing.
void GameState::UpdateMinAge(std::int32_t age) {
    if (!instance) throw Platform::NullValueException("GameState.instance is absent");
    if (age < 0) return;  // no age; stored unsigned it would read as a huge one
    GameState& state = *instance;
    // Signed 64 bits hold both the age and the unsigned fields, so the comparisons below cannot
    // wrap.
    const std::int64_t wide = age;
    if (state.MinAge == 0) {
        state.MinAge = static_cast<std::uint32_t>(age);
    } else if (age != 0 && wide > state.MinAge && (state.MaxAge == 0 || wide < state.MaxAge)) {
        state.MinAge = static_cast<std::uint32_t>(age);
    }
}

// The mirror of UpdateMinAge: once set, the maximum only falls and stays above MinAge. With 13 and
// 18 stored, 16 lowers it to 16, while 13 or 20 changes nothing.
void GameState::UpdateMaxAge(std::int32_t age) {
    if (!instance) throw Platform::NullValueException("GameState.instance is absent");
    if (age < 0) return;  // no age; stored unsigned it would read as a huge one
    GameState& state = *instance;
    const std::int64_t wide = age;
    if (state.MaxAge == 0) {
        state.MaxAge = static_cast<std::uint32_t>(age);
    } else if (age != 0 && wide > state.MinAge && wide < state.MaxAge) {
        state.MaxAge = static_cast<std::uint32_t>(age);
    }
}

void GameState::Serialize(std::ostream& stream, const GameState& record) {
    // Tested before the writer is made, so a record without a version leaves the stream untouched.
    if (!record.Version) {
        throw Platform::NullValueException("Version: Required by the state record format.");
    }
    ProtoWriter writer(stream);
    for (const GameStateFields::Field& field : GameStateFields::All()) {
        WriteField(writer, field, record);
    }
}

std::vector<std::uint8_t> GameState::SerializeToBytes(const GameState& record) {
    std::ostringstream stream(std::ios::binary);
    Serialize(stream, record);
    const std::string bytes = std::move(stream).str();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void GameState::SerializeLengthDelimited(std::ostream& stream, const GameState& record) {
    // The length comes before the message, so the whole message is built in memory to learn its
    // size. A failure in building it happens before anything reaches the stream.
    const std::vector<std::uint8_t> bytes = SerializeToBytes(record);
    ProtoWriter writer(stream);
    writer.WriteVarint(bytes.size());
    writer.WriteBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::shared_ptr<GameState> GameState::Deserialize(std::istream& stream) {
    return DecodeNew(stream, std::nullopt, false);
}

// Merges into the record given: fields in the stream replace its values, lists grow at the end,
// and fields not in the stream keep what they had. `instance` is not changed.
GameState& GameState::Deserialize(std::istream& stream, GameState& record) {
    PrepareLists(record);
    ProtoReader reader(stream);
    Decode(reader, record, std::nullopt);
    return record;
}

std::shared_ptr<GameState> GameState::Deserialize(std::span<const std::uint8_t> bytes) {
    std::istringstream stream(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    return Deserialize(stream);
}

GameState& GameState::Deserialize(std::span<const std::uint8_t> bytes, GameState& record) {
    std::istringstream stream(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    return Deserialize(stream, record);
}

std::shared_ptr<GameState> GameState::DeserializeLengthDelimited(std::istream& stream) {
    // The absent limit is filled in by DecodeNew from the prefix it reads.
    return DecodeNew(stream, std::nullopt, true);
}

GameState& GameState::DeserializeLengthDelimited(std::istream& stream, GameState& record) {
    PrepareLists(record);
    ProtoReader reader(stream);
    const std::uint64_t length = reader.ReadUInt32();
    // Consumed() already counts the prefix, so the sum is the position at which the message ends.
    Decode(reader, record, reader.Consumed() + length);
    return record;
}

// A length of 0 gives a fresh record at once, its FakeChallengers list present but empty.
std::shared_ptr<GameState> GameState::DeserializeLength(std::istream& stream, std::size_t length) {
    return DecodeNew(stream, length, false);
}

GameState& GameState::DeserializeLength(std::istream& stream, std::size_t length,
                                        GameState& record) {
    PrepareLists(record);
    ProtoReader reader(stream);
    // No prefix was read, so `length` is the bound as it stands.
    Decode(reader, record, length);
    return record;
}

}  // namespace Zelkor
