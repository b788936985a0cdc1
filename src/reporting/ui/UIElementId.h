#pragma once

#include <string>

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Zelkor::Reporting::UI {

// The "id" that click and shown events name a UI element by: the object's name cut to
// MAX_LENGTH characters when it is longer; otherwise "<parent>.<name>" when the object has
// a parent and that text fits MAX_LENGTH; otherwise the name alone. Characters are UTF-16
// units, as event texts count them.
class UIElementId {
public:
    static constexpr int MAX_LENGTH = 50;

    static std::string Of(const Platform::GameObject& element);
};

}  // namespace Zelkor::Reporting::UI
