#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// Base of the resources that are no YAML: pictures, fonts, sounds. A field of type Ref<const T> names one by
/// its path with the extension. It exists once and is decoded when it is first needed; one that is broken is
/// an error that names the file, and then shows or sounds as nothing.
class MediaFile : public Tracked {
public:
    const std::string& Path() const { return path; }

    /// None, without an error, when there is no such file.
    template <std::derived_from<MediaFile> T>
    static Ref<const T> Load(std::string_view path) {
        const auto create = []() -> std::unique_ptr<MediaFile> { return std::make_unique<T>(); };
        return Load(path, create).template As<const T>();
    }

    /// Decodes every file that anything loaded refers to, so that the broken ones are logged now.
    static void DecodeAll();

protected:
    /// Decodes it if that has not been tried yet.
    bool IsUsable() const;

    /// What follows an @ in the path, by which one file can give several resources.
    std::string_view Variant() const;

    /// Returns what is wrong with the content, or nothing.
    virtual std::string Decode(std::string bytes) = 0;

private:
    enum class State { Undecoded, Usable, Broken };

    static Ref<const MediaFile> Load(std::string_view path, std::unique_ptr<MediaFile> (*create)());

    std::string path;
    State state = State::Undecoded;
};

template <std::derived_from<MediaFile> T>
void DescribeValue(Fields& fields, Ref<const T>& file) {
    if (!fields.Nullable(static_cast<bool>(file))) {
        file = nullptr;
        return;
    }
    fields.Symbol([&] { return file->Path(); },
                  [&](const std::string& path) {
                      file = MediaFile::Load<T>(path);
                      if (!file)
                          fields.Reject("there is no " + std::string(TypeName<T>) + " \"" + path + '"');
                  });
}

}  // namespace Engine
