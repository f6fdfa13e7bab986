/*
 * Keeps every scene as a child of one World object, with the persistent one always first and the
 * others in order of loading. Open prepares the content while it is still detached, then attaches
 * it, which sets off the hooks.
 */
#include "Engine/Scene/Scene.h"

namespace Engine {

Ref<Scene> Scene::Open(std::unique_ptr<SceneObject> content) {
    Scene& scene = MakeSceneOf(*content);
    const Ref<Scene> previous = std::exchange(active, scene);
    World().AddChild(std::move(content));
    active = previous;
    return scene;
}

std::vector<Ref<Scene>> Scene::Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const std::unique_ptr<SceneObject>& content : World().children) {
        if (content.get() != &Persistent().Object()) scenes.push_back(content->Find<Scene>());
    }
    return scenes;
}

Scene& Scene::Active() {
    if (active) return *active;
    // Child 0 is the persistent scene, so child 1 is the first loaded one.
    return World().ChildCount() > 1 ? *World().Child(1).Find<Scene>() : Persistent();
}

void Scene::MakePersistent(SceneObject& object) {
    object.SetParent(Persistent().Object());
}

SceneObject& Scene::World() {
    // Never destroyed: when the process exits, no script is called any more.
    static SceneObject* const world = [] {
        auto* const top = new SceneObject("World");
        top->isContainer = true;
        // Set directly, because UpdateActive would leave an object without a parent inactive.
        top->isActive = true;
        MakeSceneOf(top->AddChild(std::make_unique<SceneObject>("Persistent")));
        return top;
    }();
    return *world;
}

Scene& Scene::Persistent() {
    return *World().Child(0).Find<Scene>();
}

Scene& Scene::MakeSceneOf(SceneObject& content) {
    content.isContainer = true;
    // Children adopted before isContainer was set have this object's transform as parent; adopting
    // them again removes that link.
    for (std::unique_ptr<SceneObject>& child : std::exchange(content.children, {})) {
        content.Adopt(std::move(child));
    }
    return *content.Add<Scene>();
}

}  // namespace Engine
