/*
 * Turns parsed data into a tree of scene objects in two steps for each file. First the objects and
 * components are made and the component records are only queued; then ApplyFile reads the queued
 * records into the components. A template named by "use" runs through both steps before the file
 * that uses it goes on, so the user's values come later and win. The stack of open files tells
 * which file an error belongs to and reveals templates that use each other.
 */
#include "Engine/Resources/ObjectBuilder.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Format.h"
#include "Engine/Resources/DataCheck.h"
#include "Engine/Resources/DataReader.h"
#include "Engine/Resources/ObjectLookup.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

std::unique_ptr<SceneObject> ObjectBuilder::Build(std::string_view path) {
    const DataFile* const file = Resources::Parse(path);
    if (!file) return nullptr;

    auto root = std::make_unique<SceneObject>();
    ObjectBuilder builder;
    builder.ApplyFile(*file, *root);
    // Comes after the file is applied, so a name from the file or its template wins.
    // "Screens/PausePopupUI" otherwise gives "PausePopupUI".
    if (root->Name().empty()) root->SetName(std::string(Resources::NameIn(path)));

    // Waits until the outermost file is finished, because a user's record may still fill what a
    // template left open. Each component is checked against the record read into it last.
    for (const Settings& settings : builder.lastSettings) {
        DataCheck check(*settings.file, *settings.node);
        settings.component->Describe(check);
    }
    return root;
}

void ObjectBuilder::ApplyFile(const DataFile& file, SceneObject& root) {
    openFiles.push_back({&file});
    ApplyObject(file.root, root);
    // A template opened by ApplyObject has pushed and popped its own entry by now, so back() is
    // this file again.
    for (const Settings& settings : openFiles.back().settings) ReadSettings(settings, root);
    openFiles.pop_back();
}

void ObjectBuilder::ApplyObject(const DataNode& node, SceneObject& object) {
    if (!ExpectRecord(node)) return;

    // The order is fixed here, wherever the keys stand in the record: the template first, then the
    // object's own entries, and "set" last, when the children it names exist.
    if (const DataNode* const use = node.Find("use")) ApplyUse(*use, object);
    for (const DataNode& entry : node.items) {
        if (entry.key != "use" && entry.key != "set") ApplyEntry(entry, object);
    }
    if (const DataNode* const overrides = node.Find("set")) ApplyOverrides(*overrides, object);
}

void ObjectBuilder::ApplyEntry(const DataNode& entry, SceneObject& object) {
    Transform& transform = object.GetTransform();
    // A capital first letter marks a component, which spares the "components" record. The cast is
    // needed because isupper is undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
        ApplyComponent(entry, object);
    } else if (entry.key == "components") {
        if (!ExpectRecord(entry)) return;
        for (const DataNode& component : entry.items) ApplyComponent(component, object);
    } else if (entry.key == "children") {
        ApplyChildren(entry, object);
    } else if (entry.key == "name") {
        object.SetName(Read(entry, object.Name()));
    } else if (entry.key == "active") {
        object.SetActive(Read(entry, object.IsActiveSelf()));
    } else if (entry.key == "position") {
        // Two items are read as x and y with z set to 0, so [3, 4] becomes (3, 4, 0); other input
        // is read as a Vec3.
        const bool isFlat = entry.items.size() == 2;
        transform.SetLocalPosition(isFlat ? Vec3(Read(entry, Vec2()), 0) : Read(entry, Vec3()));
    } else if (entry.key == "rotation") {
        transform.SetLocalRotation(FromEuler(Read(entry, Vec3())));
    } else if (entry.key == "scale") {
        transform.SetLocalScale(Read(entry, Vec3(1)));
    } else {
        Report(entry, "there is no such field");
    }
}

void ObjectBuilder::ApplyUse(const DataNode& entry, SceneObject& object) {
    if (!Resources::Exists(entry.text)) return Report(entry, "there is no template " + entry.Summary());
    const DataFile* const used = Resources::Parse(entry.text);
    if (!used) return;

    // Applying a file that is still open would never end. If A uses B and B uses A, the message
    // ends in "A -> B -> A". Parse keeps one DataFile for a path, so comparing pointers is enough.
    if (std::ranges::find(openFiles, used, &OpenFile::file) != openFiles.end()) {
        std::string circle;
        for (const OpenFile& open : openFiles) circle += open.file->name + " -> ";
        return Report(entry, "templates use each other in a circle: " + circle + used->name);
    }
    // The template is applied to the object itself, not to a new child, so its root and the using
    // object are one.
    ApplyFile(*used, object);
}

void ObjectBuilder::ApplyChildren(const DataNode& entry, SceneObject& object) {
    if (entry.kind != DataNode::Kind::List) return Report(entry, "expected a list, found " + entry.Summary());

    for (const DataNode& node : entry.items) {
        SceneObject& child = object.AddChild(std::make_unique<SceneObject>());
        ApplyObject(node, child);
        const DataNode* const use = node.Find("use");
        // Only a child that neither its own entry nor its template has named takes the last name
        // of the template's path.
        if (use && child.Name().empty()) child.SetName(std::string(Resources::NameIn(use->text)));
    }
}

void ObjectBuilder::ApplyOverrides(const DataNode& entry, SceneObject& object) {
    if (!ExpectRecord(entry)) return;

    for (const DataNode& changes : entry.items) {
        const ObjectLookup found = ObjectLookup::Below(object, changes.key);
        if (found.object) {
            // The changes are a full object record, so they may add children or components, or
            // hold a "set" of their own.
            ApplyObject(changes, *found.object);
        } else {
            Report(changes, found.problem);
        }
    }
}

void ObjectBuilder::ApplyComponent(const DataNode& entry, SceneObject& object) {
    const ComponentType* const type = ComponentType::Find(entry.key);
    if (!type) return Report(entry, "there is no such component");

    OpenFile& open = openFiles.back();
    // FindOrAdd returns the component a template already made, so a second record for it changes
    // that one instead of adding another. The entry is kept by pointer; the parsed file stays in
    // the library meanwhile.
    open.settings.push_back({&object.FindOrAdd(*type), open.file, &entry});
}

void ObjectBuilder::ReadSettings(const Settings& settings, SceneObject& fileRoot) {
    Component& component = *settings.component;
    // The file's root is the object that this file was applied to. For a template used by a child
    // that is the child, not the root of the whole build.
    DataReader reader(*settings.file, *settings.node, {&component.Object(), &fileRoot});
    // Starts from the present state, so a record that leaves it alone keeps what a template has
    // set.
    bool isEnabled = component.IsEnabled();
    reader.Record([&] {
        reader("enabled", isEnabled);
        component.Describe(reader);
    });
    component.SetEnabled(isEnabled);

    // Drops the record of an earlier file, which leaves one entry for each component, the latest.
    std::erase_if(lastSettings, [&](const Settings& earlier) { return earlier.component == &component; });
    lastSettings.push_back(settings);
}

template <class T>
T ObjectBuilder::Read(const DataNode& entry, T value) const {
    // The value passed in is both the type to read and the result when the reader leaves it
    // unchanged.
    DataReader reader(*openFiles.back().file, entry);
    DescribeValue(reader, value);
    return value;
}

bool ObjectBuilder::ExpectRecord(const DataNode& node) const {
    if (!node.IsRecord()) Report(node, "expected a record, found " + node.Summary());
    return node.IsRecord();
}

void ObjectBuilder::Report(const DataNode& node, std::string_view problem) const {
    openFiles.back().file->Report(node.line, node.key, problem);
}

}  // namespace Engine
