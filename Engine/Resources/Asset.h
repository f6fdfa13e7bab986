#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// Base of the designer's shared records: parameters, banks, configurations. Each is loaded on first use,
/// exists once and never changes. A field of type Ref<const T> refers to one by its path, and such
/// references may run in circles.
///
/// A file holds one record, "Parameters/HeroParameters", or several under names of their own, as
/// "Configs/Cards.Ricochet" is the entry Ricochet of Configs/Cards.yaml.
class Asset : public Tracked {
public:
    virtual void Describe(Fields& fields) = 0;

    const std::string& Path() const { return path; }

    /// The last name in its path.
    std::string_view Name() const;

    /// None, without an error, when there is no such record or it has been loaded as another type.
    template <std::derived_from<Asset> T>
    static Ref<const T> Load(std::string_view path) {
        return Load(path, []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); })
            .template As<const T>();
    }

    static bool IsLoaded(std::string_view path);

    /// Why Load gives nothing for that path.
    static std::string ExplainFailure(std::string_view path, std::string_view typeName);

private:
    static Ref<const Asset> Load(std::string_view path, std::unique_ptr<Asset> (*create)());

    std::string path;
};

template <std::derived_from<Asset> T>
void DescribeValue(Fields& fields, Ref<const T>& asset) {
    if (!fields.Nullable(static_cast<bool>(asset))) {
        asset = nullptr;
        return;
    }
    fields.Symbol([&] { return asset->Path(); },
                  [&](const std::string& path) {
                      asset = Asset::Load<T>(path);
                      if (!asset) fields.Reject(Asset::ExplainFailure(path, TypeName<T>));
                  });
}

}  // namespace Engine
