#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Tests {

/// A JSON text as a tree that can be changed and written back. Numbers and texts keep the spelling that
/// they were read with, so that what is not changed is written as it was.
struct JsonTree {
    enum class Kind { Null, Bool, Number, Text, List, Record };

    /// None for a text that is not JSON.
    static std::optional<JsonTree> Parse(std::string_view text);
    std::string Write() const;

    Kind kind = Kind::Null;
    std::string scalar;              // As it is spelled, quotes and escapes included.
    std::vector<std::string> keys;   // Of a record, without quotes.
    std::vector<JsonTree> children;  // The elements of a list, or the values of a record.
};

/// What is done to a save.
enum class Mutation {
    CutShort,         // It ends at a random byte.
    WrongType,        // A value of another type: a number for a list or a record, a text for a number, null.
    ExtremeNumber,    // A number at the limits of its type, or beyond: 1e300, -1, int limits.
    UnknownId,        // An id of an item, chip, turret, talent, quest or stage that does not exist.
    UnknownEnum,      // A value of an enumeration that it does not have.
    RemovedKey,       // A field is missing.
    DuplicatedEntry,  // An element of a list is there twice, or a key of a record.
};

inline constexpr Mutation AllMutations[] = {
    Mutation::CutShort,    Mutation::WrongType,  Mutation::ExtremeNumber,   Mutation::UnknownId,
    Mutation::UnknownEnum, Mutation::RemovedKey, Mutation::DuplicatedEntry,
};

std::string_view NameOf(Mutation mutation);

/// Changes one place of a save, picked at random. Falls back on cutting it short when the save has no
/// place for that kind.
std::string Mutate(std::string_view save, Mutation mutation, std::mt19937_64& random);

}  // namespace Tests
