#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace Platform {
class Image;
class Template;
}  // namespace Platform

namespace Zelkor::Utils {

// Scene-object helpers: child look-ups, drawing layers, atlas pictures, template copies.
class ComponentUtils {
public:
    // Sets the sorting layer (by id) of the object's renderer, when it has one.
    static void SetSortingLayer(Platform::GameObject& object, int layerId);

    // Shows the sprite named `imageName` of the picture atlas `atlasName` on `image`
    // (ResourceUtils::GetImageInAtlas), unless the image already shows a sprite of that
    // name; an image not in the atlas leaves the image showing no sprite.
    static void SetImage(Platform::Image& image, const std::string& atlasName,
                         std::string_view imageName);

    // The first direct child named exactly `name` (a '/' is part of the name), or null.
    static Platform::GameObject* FindChild(const Platform::GameObject& parent,
                                           std::string_view name);

    // The component T on `parent` itself, else the first found depth-first among its
    // active descendants, or null.
    template <class T>
    static T* FindChildComponent(const Platform::GameObject& parent) {
        if (T* own = parent.GetComponent<T>()) return own;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            if (T* found = parent.GetChild(i)->GetComponentInChildren<T>(false)) return found;
        }
        return nullptr;
    }

    // The first component T among the descendants of `parent` (depth-first, in child order;
    // inactive ones only with `includeInactive`) whose object is named `name`, or null.
    template <class T>
    static T* FindChildComponent(const Platform::GameObject& parent, std::string_view name,
                                 bool includeInactive) {
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            Platform::GameObject* child = parent.GetChild(i);
            if (!includeInactive && !child->activeInHierarchy()) continue;
            if (child->name() == name) {
                if (T* found = child->GetComponent<T>()) return found;
            }
            if (T* found = FindChildComponent<T>(*child, name, includeInactive)) return found;
        }
        return nullptr;
    }

    // Writes each descendant of `parent` (depth-first, in child order, inactive ones
    // included) that has a component T into `children` from `startIndex` on, until the
    // span is full; returns the next free index.
    template <class T>
    static int GetChildrenWithComponent(const Platform::GameObject& parent,
                                        std::span<Platform::GameObject*> children, int startIndex) {
        int next = startIndex;
        Collect<T>(parent, children, next);
        return next;
    }

    // A copy of the template under `parent` (null: a root), active or not as asked, with
    // the template's local placement. A path names a registered template; an unknown one
    // is a KeyNotFoundException.
    static Platform::GameObject* InstantiatePrefab(const Platform::Template& objectTemplate,
                                                   Platform::GameObject* parent, bool createActive);
    static Platform::GameObject* InstantiatePrefab(const std::string& resourcePath,
                                                   Platform::GameObject* parent, bool createActive);

private:
    template <class T>
    static void Collect(const Platform::GameObject& parent,
                        std::span<Platform::GameObject*> children, int& next) {
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            if (next < 0 || next >= static_cast<int>(children.size())) return;
            Platform::GameObject* child = parent.GetChild(i);
            if (child->GetComponent<T>() != nullptr) {
                children[static_cast<std::size_t>(next)] = child;
                ++next;
            }
            Collect<T>(*child, children, next);
        }
    }
};

}  // namespace Zelkor::Utils
