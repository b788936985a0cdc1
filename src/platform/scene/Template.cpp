/*
 * Builds object trees from stored builder functions, which it finds by path in the current
 * runtime.
 */
#include "platform/scene/Template.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Platform {

Template::Template(std::string path, Builder builder)
    : path_(std::move(path)), builder_(std::move(builder)) {
    std::size_t slash = path_.rfind('/');
    // "Menus/GameOverMenu" gives "GameOverMenu", and a path without a slash is its own name.
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

GameObject* Template::Instantiate(GameObject* parent, bool active) const {
    // The root starts inactive and gets its asked state only after the builder returns, so
    // components added on the way don't wake in a half-built tree.
    GameObject* root = GameObject::CreateIn(name_, parent, nullptr, false);
    if (builder_) builder_(*root);
    root->SetActive(active);
    return root;
}

const Template* Template::Find(const std::string& path) {
    return Runtime::Current().FindTemplate(path);
}

GameObject* Template::Instantiate(const std::string& path, GameObject* parent, bool active) {
    const Template* found = Find(path);
    if (found == nullptr) throw KeyNotFoundException("No object template at \"" + path + "\"");
    return found->Instantiate(parent, active);
}

}  // namespace Platform
