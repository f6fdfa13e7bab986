/*
 * Hands out shared links to template files and builds each file's object when a link is first
 * followed. Links with different root types can share a path, and then share one stored original,
 * which each link checks for its own type.
 */
#include "Engine/Resources/Template.h"

#include <deque>
#include <map>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/ObjectBuilder.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

namespace {

struct Templates {
    std::map<std::string, std::unique_ptr<SceneObject>> originals;
    // A deque, because templates hold pointers to the links and emplace_back must not move them.
    std::deque<TemplateLink> links;

    /// By path and root type, so that loading a scene or showing a screen again adds nothing.
    std::map<std::pair<std::string, std::string_view>, const TemplateLink*> linkIndex;
};

}  // namespace

const TemplateLink* TemplateLink::To(std::string_view path, const SceneTarget& rootType, std::string origin) {
    if (!Resources::Exists(path)) return nullptr;

    Templates& templates = Immortal<Templates>();
    const TemplateLink*& link = templates.linkIndex[{std::string(path), rootType.typeName}];
    // Only the first reference's origin is kept, so a later one with the same path and type is not
    // named in errors.
    if (!link) link = &templates.links.emplace_back(TemplateLink(path, rootType, std::move(origin)));
    return link;
}

void TemplateLink::ResolveAll() {
    // The list grows while it is walked.
    const std::deque<TemplateLink>& links = Immortal<Templates>().links;
    // Building an original can add links, which would invalidate iterators but not an index.
    for (std::size_t i = 0; i < links.size(); ++i) links[i].Original();
}

SceneObject* TemplateLink::Original() const {
    // Marked before the work, so a failure is logged once and later calls return null.
    if (std::exchange(isResolved, true)) return original;

    const auto [entry, isNew] = Immortal<Templates>().originals.try_emplace(path);
    // A failed build leaves a null entry, which stops other links from building the file again.
    if (isNew) entry->second = ObjectBuilder::Build(path);
    original = entry->second.get();

    if (original && !rootType.pickFrom(*original)) {
        Log::Error("{0}: the root of \"{1}\" has no {2}", origin.empty() ? path : origin, path,
                   rootType.typeName);
        original = nullptr;
    }
    return original;
}

}  // namespace Engine
