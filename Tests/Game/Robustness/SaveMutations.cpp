/*
 * Turns a save into a damaged one: the text is parsed into a tree, one fitting node is picked at
 * random and changed, and the tree is written back. Numbers and strings keep their spelling
 * throughout, so apart from dropped spaces only the chosen place differs. All choices come from
 * the caller's generator, so the same save, kind and generator state give the same result. When
 * the save cannot be parsed or holds nothing that fits the kind, its text is cut short instead.
 */
#include "Tests/Game/Robustness/SaveMutations.h"

#include <array>
#include <functional>
#include <optional>
#include <set>

namespace Tests {

namespace {

using Kind = JsonTree::Kind;

// Reads by recursive descent: each method begins at the letter that at points to and leaves at
// behind what it has read. None at any depth gives up the whole document.
class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    std::optional<JsonTree> Document() {
        std::optional<JsonTree> value = Value();
        SkipSpace();
        // Only spaces may follow the outermost value.
        if (at != text.size()) return std::nullopt;
        return value;
    }

private:
    std::optional<JsonTree> Value() {
        SkipSpace();
        if (at >= text.size()) return std::nullopt;
        JsonTree node;
        const char first = text[at];
        if (first == '{' || first == '[') {
            const bool isRecord = first == '{';
            node.kind = isRecord ? Kind::Record : Kind::List;
            ++at;
            SkipSpace();
            // Empty brackets are settled here, because the loop below demands an entry after the
            // opening bracket and after each comma.
            if (Take(isRecord ? '}' : ']')) return node;
            do {
                if (isRecord) {
                    SkipSpace();
                    std::optional<std::string> key = Text();
                    if (!key || !(SkipSpace(), Take(':'))) return std::nullopt;
                    // Stored without the outer quotes but with its escapes as spelled; WriteTo
                    // puts the quotes back. The key at an index belongs to the child at the same
                    // index, which is pushed next.
                    node.keys.push_back(key->substr(1, key->size() - 2));
                }
                std::optional<JsonTree> child = Value();
                if (!child) return std::nullopt;
                node.children.push_back(*std::move(child));
                SkipSpace();
            } while (Take(','));
            if (!Take(isRecord ? '}' : ']')) return std::nullopt;
            return node;
        }
        if (first == '"') {
            std::optional<std::string> spelled = Text();
            if (!spelled) return std::nullopt;
            node.kind = Kind::Text;
            node.scalar = *std::move(spelled);
            return node;
        }
        const std::size_t start = at;
        // A bare word runs up to a comma, a closing bracket or a space, so 12} gives 12 and leaves
        // the brace for the caller.
        while (at < text.size() && std::string_view(",]} \n\t\r").find(text[at]) == std::string_view::npos)
            ++at;
        node.scalar = text.substr(start, at - start);
        if (node.scalar == "null") {
            node.kind = Kind::Null;
        } else if (node.scalar == "true" || node.scalar == "false") {
            node.kind = Kind::Bool;
        } else if (!node.scalar.empty()) {
            // The digits are not checked; the word is kept as it is spelled, so that a large or
            // long number is written back without rounding.
            node.kind = Kind::Number;
        } else {
            // No letters at all: in [1,] the value after the comma would begin at the bracket.
            return std::nullopt;
        }
        return node;
    }

    /// With its quotes.
    std::optional<std::string> Text() {
        if (!Take('"')) return std::nullopt;
        // One step back, to include the opening quote that Take has passed.
        const std::size_t start = at - 1;
        while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        // A backslash is passed together with the letter after it, so the quote inside "x\"y" does
        // not end the text. In an unfinished text that step may carry at beyond the end, which
        // Take checks before it reads.
        if (!Take('"')) return std::nullopt;
        return std::string(text.substr(start, at - start));
    }

    bool Take(char letter) {
        if (at >= text.size() || text[at] != letter) return false;
        ++at;
        return true;
    }

    void SkipSpace() {
        while (at < text.size() && std::string_view(" \n\t\r").find(text[at]) != std::string_view::npos) ++at;
    }

    std::string_view text;
    std::size_t at = 0;
};

// Appends the node without any spaces, children in their stored order.
void WriteTo(const JsonTree& node, std::string& out) {
    switch (node.kind) {
        case Kind::List:
        case Kind::Record: {
            const bool isRecord = node.kind == Kind::Record;
            out += isRecord ? '{' : '[';
            for (std::size_t index = 0; index < node.children.size(); ++index) {
                if (index > 0) out += ',';
                if (isRecord) out += '"' + node.keys[index] + "\":";
                WriteTo(node.children[index], out);
            }
            out += isRecord ? '}' : ']';
            return;
        }
        // Scalars hold their full spelling, strings with their quotes, and go out unchanged.
        default: out += node.scalar;
    }
}

/// A place in the tree: the node, and the key or list under which it stands.
struct Place {
    // Points into the tree, so it holds only until a list of children above it changes; Mutate
    // makes one change after collecting.
    JsonTree* node;
    std::string key;        // Of the record that holds it, or that of the list that holds it.
    std::string recordKey;  // The key of the record above, to tell apart lists of the same name.
};

// Lists the node before its children, so the root comes first.
void Collect(JsonTree& node, const std::string& key, const std::string& above, std::vector<Place>& places) {
    places.push_back({&node, key, above});
    for (std::size_t index = 0; index < node.children.size(); ++index) {
        const bool isRecord = node.kind == JsonTree::Kind::Record;
        // Entries of a list take over the key of the list: in "appearedEnemies":[4,9] both numbers
        // stand under appearedEnemies, and so can be found by that name.
        Collect(node.children[index], isRecord ? node.keys[index] : key, isRecord ? key : above, places);
    }
}

JsonTree Scalar(Kind kind, std::string spelled) {
    return {.kind = kind, .scalar = std::move(spelled)};
}

// Draws again until the kind differs. The seven samples cover six kinds, with at most two of the
// same, so a draw fits at least five times in seven.
JsonTree OtherType(Kind kind, std::mt19937_64& random) {
    const std::array<JsonTree, 7> values = {
        Scalar(Kind::Number, "7"),      Scalar(Kind::Text, "\"7\""),
        Scalar(Kind::Null, "null"),     Scalar(Kind::Bool, "true"),
        JsonTree{.kind = Kind::List},   JsonTree{.kind = Kind::List, .children = {Scalar(Kind::Number, "1")}},
        JsonTree{.kind = Kind::Record},
    };
    while (true) {
        const JsonTree& value = values[random() % values.size()];
        if (value.kind != kind) return value;
    }
}

template <class T>
const T& Pick(const std::vector<T>& among, std::mt19937_64& random) {
    // The list must not be empty, as the remainder by zero is undefined; Mutate checks its
    // candidates first.
    return among[random() % among.size()];
}

// Designer ids and counted stages. Saved numbers that are named after enumerations hold their values.
const std::set<std::string, std::less<>> IdKeys = {"ID",          "id",          "key",
                                                   "StageNumber", "LevelNumber", "appearedEnemies"};
const std::set<std::string, std::less<>> EnumKeys = {"Currency", "ItemType", "Rarity",
                                                     "ChipSlot", "slotType", "completedTutorials"};

}  // namespace

std::optional<JsonTree> JsonTree::Parse(std::string_view text) {
    return Parser(text).Document();
}

std::string JsonTree::Write() const {
    std::string out;
    WriteTo(*this, out);
    return out;
}

std::string_view NameOf(Mutation mutation) {
    constexpr std::array<std::string_view, std::size(AllMutations)> names = {
        "cut short",          "wrong type",  "extreme number",  "unknown id",
        "unknown enum value", "removed key", "duplicated entry"};
    // The value of the enumerator is the index, so the names must stand in the order of the
    // enumeration.
    return names[static_cast<std::size_t>(mutation)];
}

std::string Mutate(std::string_view save, Mutation mutation, std::mt19937_64& random) {
    std::optional<JsonTree> tree = JsonTree::Parse(save);
    const auto cutShort = [&] {
        // The length is below that of the save, so at least one letter goes: ten letters leave
        // zero to nine. The maximum avoids a remainder by zero for an empty save, which stays
        // empty.
        return std::string(save.substr(0, random() % std::max<std::size_t>(save.size(), 1)));
    };
    if (!tree || mutation == Mutation::CutShort) return cutShort();

    std::vector<Place> places;
    Collect(*tree, "", "", places);
    const auto where = [&](const std::function<bool(const Place&)>& fits) {
        std::vector<Place> fitting;
        std::ranges::copy_if(places, std::back_inserter(fitting), fits);
        return fitting;
    };
    const auto isNumberUnder = [](const std::set<std::string, std::less<>>& keys) {
        // The set is held by reference and must outlive the predicate, as the two constant sets
        // do.
        return [&keys](const Place& place) {
            return place.node->kind == Kind::Number && keys.contains(place.key);
        };
    };

    std::vector<Place> candidates;
    switch (mutation) {
        case Mutation::WrongType:
            // The root is left out, so that the save as a whole keeps its kind. A save that is one
            // bare value then has no candidate and is cut short.
            candidates = where([&](const Place& place) { return place.node != &*tree; });
            break;
        case Mutation::ExtremeNumber:
            candidates = where([](const Place& place) { return place.node->kind == Kind::Number; });
            break;
        case Mutation::UnknownId: candidates = where(isNumberUnder(IdKeys)); break;
        case Mutation::UnknownEnum: candidates = where(isNumberUnder(EnumKeys)); break;
        case Mutation::RemovedKey:
        case Mutation::DuplicatedEntry:
            // Both kinds pick a child by a random index, which an empty list or record cannot
            // give.
            candidates = where([&](const Place& place) {
                const bool isList = place.node->kind == Kind::List;
                return !place.node->children.empty() && (isList || place.node->kind == Kind::Record);
            });
            // Entries of a list have no keys to remove, so only records remain.
            if (mutation == Mutation::RemovedKey) {
                std::erase_if(candidates,
                              [](const Place& place) { return place.node->kind != Kind::Record; });
            }
            break;
        case Mutation::CutShort: break;
    }
    // For example, a save without any of the enumeration keys is cut short when an unknown
    // enumeration value is asked for. The caller still counts it under the kind it asked for.
    if (candidates.empty()) return cutShort();
    JsonTree& node = *Pick(candidates, random).node;

    switch (mutation) {
        // The node goes with everything below it, while its key in the record above stays.
        case Mutation::WrongType: node = OtherType(node.kind, random); break;
        case Mutation::ExtremeNumber: {
            // The ends of the signed 32-bit and 64-bit ranges, the first values beyond the 32-bit
            // ones, numbers beyond any integer type, and small ones that are negative or have a
            // fraction. They are kept as text, so that they reach the save exactly as spelled.
            static const std::vector<std::string> extremes = {"2147483647",
                                                              "-2147483648",
                                                              "2147483648",
                                                              "-2147483649",
                                                              "9223372036854775807",
                                                              "-9223372036854775808",
                                                              "1e300",
                                                              "-1e300",
                                                              "-1",
                                                              "0",
                                                              "1.5",
                                                              "-0.5"};
            node.scalar = Pick(extremes, random);
            break;
        }
        case Mutation::UnknownId: {
            static const std::vector<std::string> unknown = {"0",      "-1",         "8",          "99",
                                                             "100000", "2147483647", "-2147483648"};
            node.scalar = Pick(unknown, random);
            break;
        }
        case Mutation::UnknownEnum: {
            static const std::vector<std::string> unknown = {"-1",  "6",          "7",          "13",
                                                             "255", "2147483647", "-2147483648"};
            node.scalar = Pick(unknown, random);
            break;
        }
        case Mutation::RemovedKey: {
            // One index serves both lists. Erasing from only one would give the later keys the
            // values of their neighbours.
            const std::size_t index = random() % node.children.size();
            node.keys.erase(node.keys.begin() + static_cast<std::ptrdiff_t>(index));
            node.children.erase(node.children.begin() + static_cast<std::ptrdiff_t>(index));
            break;
        }
        case Mutation::DuplicatedEntry: {
            const std::size_t index = random() % node.children.size();
            const JsonTree copy = node.children[index];
            // The copy lands beside the original: index 1 of [1,2,3] gives [1,2,2,3].
            node.children.insert(node.children.begin() + static_cast<std::ptrdiff_t>(index), copy);
            if (node.kind == Kind::Record) {
                // The key is doubled as well, so the written record holds the same key twice, as
                // in {"a":1,"a":1}, and keys and children stay equally long.
                node.keys.insert(node.keys.begin() + static_cast<std::ptrdiff_t>(index), node.keys[index]);
            }
            break;
        }
        case Mutation::CutShort: break;
    }
    return tree->Write();
}

}  // namespace Tests
