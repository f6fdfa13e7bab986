#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A set of objects that are loaded and unloaded together; they are the children of its Object(). Any number
/// of scenes can be loaded side by side.
class Scene final : public Component {
public:
    /// Makes the children of `content` a loaded scene. While they get OnCreate and OnEnable it acts as the
    /// active scene, so that whatever they create goes when they do.
    static Ref<Scene> Open(std::unique_ptr<SceneObject> content);

    /// Destroys its objects in the frame's destruction pass, after which Refs to the scene test false.
    void Unload() { Object().Destroy(); }

    /// In the order of loading.
    static std::vector<Ref<Scene>> Loaded();

    /// The scene to which new objects belong: the one last made active, otherwise the first that is loaded.
    /// With none loaded, new objects are persistent.
    static Scene& Active();
    void MakeActive() { active = this; }

    /// Takes an object out of its scene, so that it survives every unloading.
    static void MakePersistent(SceneObject& object);

    /// The first T in the persistent objects and the loaded scenes, or none.
    template <class T>
    static Ref<T> FindAnywhere(Search search = Search::ActiveOnly) {
        return World().FindInChildren<T>(search);
    }

    /// The one object above all scenes.
    static SceneObject& World();

private:
    static Scene& Persistent();
    static Scene& MakeSceneOf(SceneObject& content);

    static inline Ref<Scene> active;
};

}  // namespace Engine
