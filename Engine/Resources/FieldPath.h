#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// The way from a record to the value being visited, spelled out only when there is an error to report.
class FieldPath {
public:
    void Push(std::string_view name) { steps.emplace_back(name); }
    void Push(std::size_t index) { steps.emplace_back(index); }
    void Pop() { steps.pop_back(); }

    /// "waves[2].Amount"
    std::string Spell() const;

private:
    std::vector<std::variant<std::string_view, std::size_t>> steps;
};

}  // namespace Engine
