/*
 * Resolves a path name by name, searching the tree level by level so that the nearest match wins.
 * Both entry points find matches for the first name and hand them to Follow, which reports none or
 * several as a problem and otherwise goes on below the single match.
 */
#include "Engine/Resources/ObjectLookup.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

using Objects = std::vector<SceneObject*>;

Objects ChildrenOf(const Objects& parents) {
    Objects children;
    for (const SceneObject* parent : parents) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) children.push_back(&parent->Child(i));
    }
    return children;
}

/// The objects of that name on the first level, from the given one downward, that has any.
Objects NearestNamed(Objects level, std::string_view name) {
    Objects matches;
    // Stops at the first level with a match, so a deeper object of the same name neither wins nor
    // makes the name ambiguous.
    for (; matches.empty() && !level.empty(); level = ChildrenOf(level)) {
        std::ranges::copy_if(level, std::back_inserter(matches),
                             [&](const SceneObject* object) { return object->Name() == name; });
    }
    return matches;
}

std::string_view FirstName(std::string_view path) {
    return path.substr(0, path.find('/'));
}

/// Goes on from the matches for a path's first name.
ObjectLookup Follow(const Objects& matches, std::string_view path) {
    const std::string_view name = FirstName(path);
    if (matches.empty()) return {nullptr, Format("there is no object named \"{0}\"", name)};
    if (matches.size() > 1) {
        return {nullptr, Format("several objects are named \"{0}\"; put a parent's name before it", name)};
    }
    if (name == path) return {matches.front(), {}};
    // For "Sounds/Caption" this skips the 6 letters and the slash and looks for "Caption". There
    // is no way back: if it is missing below this "Sounds", another one is not tried.
    return ObjectLookup::Below(*matches.front(), path.substr(name.size() + 1));
}

}  // namespace

ObjectLookup ObjectLookup::Below(SceneObject& ancestor, std::string_view path) {
    return Follow(NearestNamed(ChildrenOf({&ancestor}), FirstName(path)), path);
}

ObjectLookup ObjectLookup::Around(SceneObject& start, SceneObject& limit, std::string_view path) {
    if (path == ".") return {&start, {}};
    if (path == "/") return {&limit, {}};

    // The limit must be the start or one of its ancestors, since without a match only reaching it
    // ends the climb.
    for (SceneObject* scope = &start;; scope = scope->Parent().Get()) {
        const Objects matches = NearestNamed({scope}, FirstName(path));
        // The first scope with a match decides, even if that match is ambiguous or the rest of the
        // path fails below it.
        if (!matches.empty() || scope == &limit) return Follow(matches, path);
    }
}

}  // namespace Engine
