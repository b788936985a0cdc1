#pragma once

#include <functional>
#include <string>

namespace Platform {

class GameObject;

// An object template: a named factory, registered by content under a resource path such
// as "Menus/GameOverMenu", that builds a fresh object tree each time it is instantiated.
class Template {
public:
    // Fills in `root` (already named after the template, not yet active): components,
    // children, placement.
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string path, Builder builder);

    const std::string& path() const { return path_; }
    // The last segment of the path.
    const std::string& name() const { return name_; }

    // A new copy under `parent` (null: a root of the scene being built), with its local
    // placement as built, active or inactive as asked. Its Awake and OnEnable run (when
    // active) after the whole tree is built.
    GameObject* Instantiate(GameObject* parent = nullptr, bool active = true) const;

    // The template registered under `path` in the current runtime, or null.
    static const Template* Find(const std::string& path);
    // Instantiates the template at `path`; a KeyNotFoundException names a missing path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent, bool active);

private:
    std::string path_;
    std::string name_;
    Builder builder_;
};

}  // namespace Platform
