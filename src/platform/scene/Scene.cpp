#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace Platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Children go before parents so no object outlives the scene it points to.
    while (!roots_.empty()) roots_.pop_back();
}

}  // namespace Platform
